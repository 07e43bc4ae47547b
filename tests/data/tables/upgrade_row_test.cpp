/*
 * Checks the levels of the tomb, decorations and cat spirits: what a level-up gains and costs,
 * which rows it unlocks, and how themes are cleared. The fixture replaces the design numbers with
 * round ones before StartGame, so the expected messages can be worked out by hand. Later starts in
 * a test show what is restored from the save.
 */
#include <gmock/gmock.h>

#include "data/data_test.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_price_weight.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/storage/key_value_store.h"

namespace data {
namespace {

using common::EntityType;
using engine::SaveFile;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Two decorations and two cat spirits in theme 1 and one of each in theme 2, with round numbers.
class UpgradeRows : public test::DataTest {
 protected:
  UpgradeRows() {
    Edit("UPDATE PriceWeight SET price_weight = 2");
    // The names are std::string because the + below needs one; two literals can't be added.
    for (const std::string table : {"Tomb", "Deco", "Ghost"}) {
      Edit("DELETE FROM " + table + " WHERE id NOT IN (1, 2, 11); UPDATE " + table +
           " SET value_base = '100', value_weight = 1.5, upgrade_weight = '[3]', "
           "upgrade_interval = '[3]', price_base = '10'");
    }
    // Cat spirits wait for tomb level 2, except ghost_11, which is open from the start through -1.
    // Decorations wait for ghost_1 at the level of their own id, so deco_11 would need 11, beyond
    // the maximum of 4.
    Edit(
        "UPDATE Ghost SET max_level = 4, unlock_type = 1, unlock_level = 2;"
        "UPDATE Ghost SET unlock_level = -1 WHERE id = 11;"
        "UPDATE Deco SET max_level = 4, unlock_type = 3, unlock_target = 'ghost_1', "
        "unlock_level = id");
  }

  // Ends only for a row with a reachable maximum, such as the 4 set above.
  static void Finish(ThemedRow& row) {
    row.Unlock();
    while (!row.IsMaxLevel()) row.LevelUp();
  }
};

TEST_F(UpgradeRows, ALevelUpPaysTheOldPriceForTheOldGainAndSurvivesARestart) {
  StartGame();
  TakeMessages();
  // The value goes 100, 150, 225 by the weight of 1.5, and then to 675, because leaving level 3
  // multiplies by 3 instead. The gains are the differences, and the price doubles from 20.
  for (int i = 0; i < 3; ++i) DataTomb::Get()->LevelUp();
  EXPECT_THAT(TakeMessages(), ElementsAre("per tap +50", "spend 20 Fish", "Tomb tomb is 2",
                                          "per tap +75", "spend 40 Fish", "Tomb tomb is 3",
                                          "per tap +450", "spend 80 Fish", "Tomb tomb is 4"));
  StartGame();
  EXPECT_EQ(DataTomb::Get()->CurrentValue().FormattedValue(), "675");
  // Half of 675 is 337.5, shown rounded up.
  EXPECT_EQ(DataTomb::Get()->IncreaseValue().FormattedValue(), "338");
  EXPECT_EQ(DataTomb::Get()->CurrentPrice().FormattedValue(), "160");
}

TEST_F(UpgradeRows, BuildingARowGivesItsBaseValueForItsBasePrice) {
  StartGame();
  TakeMessages();
  DataGhost::Get("ghost_11")->LevelUp();
  EXPECT_THAT(TakeMessages(), ElementsAre("theme 2 +100", "spend 10 Fish", "Ghost ghost_11 is 1"));

  DataDeco& deco = *DataDeco::Get(1, "deco_2");
  // A locked row shows no price; the base price of 10 appears once it is unlocked.
  EXPECT_EQ(deco.CurrentPrice().FormattedValue(), "0");
  deco.Unlock();
  deco.LevelUp();
  // Unlocking a built row must neither reset it nor send a message.
  deco.Unlock();
  EXPECT_THAT(TakeMessages(), ElementsAre("toast deco_2", "Deco deco_2 is 0", "per second +100",
                                          "spend 10 Heart", "Deco deco_2 is 1"));
  deco.LevelUp();
  EXPECT_EQ(DataDeco::GetCollectCount(), 1);
  // Building counts as a level-up too, so one row at level 2 gives 2.
  EXPECT_EQ(DataDeco::GetAllLevelUpCount(), 2);
}

TEST_F(UpgradeRows, TheUnlockPassCatchesUpWithSavedLevels) {
  SaveFile().Set("tomb", 2);
  SaveFile().Set("ghost_1", 1);
  SaveFile().Set("ghost_11", 0);
  // A costume waiting for itself stays locked, which keeps costume messages out of the list below.
  Edit("UPDATE Costume SET unlock_target = name_ref WHERE unlock_target = '-1'");
  StartGame();
  // deco_1 has no toast: it comes with a new cat spirit, whose cut-scene shows it.
  EXPECT_THAT(TakeMessages(),
              ElementsAre("Deco deco_1 is 0", "toast ghost_2", "Ghost ghost_2 is 0"));
  // The first start saved its unlocks, so the second has nothing to announce.
  StartGame();
  EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(UpgradeRows, TheGaugeRunsFromMilestoneToMilestone) {
  Edit("UPDATE Tomb SET upgrade_weight = '[2, 2, 2]', upgrade_interval = '[100, 50, 25]'");
  StartGame();
  DataTomb& tomb = *DataTomb::Get();
  // Level 10 is 10 of 25, or 0.4, and level 30 is 5 of the 25 from 25 to 50, or 0.2. On a
  // milestone the gauge is full, not empty.
  for (const auto& [level, progress] :
       {std::pair{10, 0.4f}, {25, 1}, {30, 0.2f}, {50, 1}, {160, 0.2f}, {200, 1}}) {
    tomb.SetLevel(level);
    EXPECT_FLOAT_EQ(tomb.GetUpgradeProgress(), progress) << level;
    EXPECT_EQ(tomb.IsUpgradeInterval(), progress == 1) << level;
  }
}

TEST_F(UpgradeRows, PriceWeightsComeInBrackets) {
  Edit(
      "DELETE FROM PriceWeight; INSERT INTO PriceWeight VALUES (1, 'a', '', 1, 5, 1.1), "
      "(2, 'b', '', 2, 1, 9), (3, 'c', '', 1, 100, 1.2), (4, 'd', '', 3, 1, 9), "
      "(5, 'e', '', 1, 500, 1.3)");
  StartGame();
  // A bracket begins at its row's level, so 99 still has 1.1 and 100 has 1.2. Level 1 lies below
  // the first bracket and takes its weight. The rows with weight 9 belong to other types and must
  // not show up.
  for (const auto& [level, weight] : {std::pair{1, 1.1f}, {99, 1.1f}, {100, 1.2f}, {2000, 1.3f}}) {
    EXPECT_EQ(DataPriceWeight::Get(EntityType::Tomb, level), weight) << level;
  }
}

TEST_F(UpgradeRows, OnlyTheFirstThemeIsClearedByItsLastLevelUp) {
  StartGame();
  for (DataDeco* deco : DataDeco::GetAll()) Finish(*deco);
  EXPECT_FLOAT_EQ(DataTheme::GetProgress(1).ratio, 0.5f);

  for (DataGhost* ghost : DataGhost::GetAll()) Finish(*ghost);
  EXPECT_EQ(DataTheme::GetProgress(1).ratio, 1);
  EXPECT_THAT(TakeMessages(), Contains("Theme theme_graveyard is 0").Times(1));
  EXPECT_EQ(DataTheme::GetProgress(2).state, DataTheme::kNotCleared);
  // With all its rows finished, theme 2 still stops just short of 1, as a full ratio is kept for a
  // cleared theme.
  EXPECT_FLOAT_EQ(DataTheme::GetProgress(2).ratio, 0.9999f);
  // Theme 3 has no rows here, and the ratio must be 0 rather than a division by zero.
  EXPECT_EQ(DataTheme::GetProgress(3).ratio, 0);

  StartGame();
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_4")->Level(), DataSpecialGhost::kUnlocked);
}

TEST_F(UpgradeRows, DamagedLevelsBecomeTheNearestValidOnes) {
  SaveFile().Set("tomb", 2'000'000'000);
  SaveFile().Set("ghost_1", 99);
  SaveFile().Set("deco_11", -7);
  // A list is no level at all, so the row falls back to its starting state, which is unlocked for
  // ghost_11.
  SaveFile().Set("ghost_11", std::vector{1, 2});
  // Slow growth keeps the value manageable at the highest saved level.
  Edit("UPDATE Tomb SET value_weight = 1.01, upgrade_interval = '[100]'");
  StartGame();
  EXPECT_EQ(DataTomb::Get()->Level(), DataTomb::kMaxSavedLevel);
  EXPECT_EQ(DataGhost::Get("ghost_1")->Level(), 4);
  EXPECT_EQ(DataDeco::Get("deco_11")->Level(), DataDeco::kLocked);
  EXPECT_EQ(DataGhost::Get("ghost_11")->Level(), DataGhost::kUnlocked);
  EXPECT_TRUE(WasLogged("2000000000"));
}

TEST_F(UpgradeRows, AMissingUnlockTargetIsLoggedAndLeavesTheRowLocked) {
  // Even a required level of 0 doesn't count as reached when the target is missing.
  Edit("UPDATE Deco SET unlock_target = 'nobody', unlock_level = 0 WHERE id = 1");
  StartGame();
  EXPECT_TRUE(TakeError("nobody : 퀴몽 데이터가 없습니다."));
  EXPECT_EQ(DataDeco::Get("deco_1")->Level(), DataDeco::kLocked);
  EXPECT_EQ(DataDeco::Get(7, "deco_1"), nullptr);
  EXPECT_TRUE(TakeError("Theme ID : 7인 데코 데이터가 없습니다."));
}

}  // namespace
}  // namespace data
