/*
 * Follows rewards from unlocking to ownership: costumes and special spirits, the achievements that
 * give them, quests and a tuning value. Each test edits the tables before StartGame, since the
 * rows are built there, and starts the game again where saved progress has to be picked up.
 */
#include <gmock/gmock.h>

#include "data/data_test.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_config.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"

namespace data {
namespace {

using testing::ElementsAre;
using Rewards = test::DataTest;

TEST_F(Rewards, ACostumeIsUnlockedThenBoughtThenWorn) {
  // Chains the costumes in a ring, each waiting for the next: 1 for costume_2, and 20 for
  // costume_1 because 20 % 20 + 1 is 1. So none is open at the start.
  Edit(
      "UPDATE Costume SET price_type = 3, price_value = '5', "
      "unlock_target = 'costume_' || (id % 20 + 1)");
  StartGame();
  TakeMessages();
  DataCostume& costume = *DataCostume::Get(2);
  // Buying while locked and wearing before buying both change nothing; only Unlock counts here.
  costume.Buy(false);
  costume.Unlock();
  costume.Equip();
  EXPECT_EQ(costume.Level(), DataCostume::kUnlocked);
  costume.Buy(false);
  costume.Equip();
  costume.Buy(false);
  EXPECT_THAT(TakeMessages(), ElementsAre("Costume costume_2 is 0", "Costume costume_2 is 1"));

  StartGame();
  EXPECT_EQ(DataCostume::Get(2)->Level(), DataCostume::kWorn);
  EXPECT_EQ(DataCostume::Get(1)->Level(), DataCostume::kUnlocked);
  // Costumes 1 to 4 make up one set, which counts only with its last part.
  for (const int id : {1, 3, 4}) {
    EXPECT_EQ(DataCostumeSet::GetCollectCount(), 0);
    DataCostume::Get(id)->Buy(true);
  }
  EXPECT_EQ(DataCostumeSet::GetCollectCount(), 1);
}

TEST_F(Rewards, StartUpHandsOverWhatAClaimedGradeHasEarned) {
  Edit(
      "UPDATE Costume SET price_type = 4, unlock_target = 'achievement_tap', price_value = '2' "
      "WHERE id = 1;"
      "UPDATE SpecialGhost SET unlock_type = 5, unlock_target = 'achievement_tap', "
      "unlock_level = 2 WHERE id = 3");
  StartGame();
  // Grade 2 is merely reached at first, so both stay locked at -1. At 3 it has been claimed, and
  // the restart gives the costume and unlocks the spirit.
  for (const auto& [grade, costume, ghost] : {std::tuple{2, -1, -1}, {3, 1, 0}}) {
    DataAchievement::Get("achievement_tap")->SetCurrentGrade(grade);
    StartGame();
    EXPECT_EQ(DataCostume::Get(1)->Level(), costume);
    EXPECT_EQ(DataSpecialGhost::Get("s_ghost_3")->Level(), ghost);
  }

  TakeMessages();
  for (const char* name : {"s_ghost_3", "s_ghost_3", "s_ghost_4"})
    DataSpecialGhost::Get(name)->Buy();
  EXPECT_THAT(TakeMessages(), ElementsAre("SpecialGhost s_ghost_3 is 1"));
}

TEST_F(Rewards, AFinishedAchievementKeepsShowingItsLastGrade) {
  Edit(
      "UPDATE Achievement SET reward_type = '[7, 3]', reward_value = '[costume_1, 15]', "
      "condition_type = 9, condition_value = '[50, 1.5a]' WHERE id = 1");
  StartGame();
  DataAchievement& achievement = *DataAchievement::GetAll().front();
  // The first reward is a name, so it has no number.
  EXPECT_EQ(achievement.RewardValue(), -1);
  EXPECT_EQ(achievement.RewardName(), "costume_1");
  achievement.SetCurrentGrade(2);
  EXPECT_TRUE(achievement.IsComplete());
  EXPECT_EQ(achievement.RewardValue(), 15);
  // The letter a stands for thousands, and groups run from the lowest: 1.5a is 1500, or {500, 1}.
  EXPECT_EQ(achievement.CurrentSpendTarget(), (common::Groups{500, 1}));
}

TEST_F(Rewards, QuestsAreFoundByPositionAndCollectOnlyBuiltRows) {
  // The one row left keeps id 4 but is found at position 1.
  Edit("DELETE FROM Quest WHERE id <> 4");
  StartGame();
  EXPECT_EQ(DataQuest::Get(2), nullptr);
  EXPECT_EQ(DataQuest::Get(0), nullptr);
  EXPECT_TRUE(TakeError("Quest ID"));

  const DataQuest& quest = *DataQuest::Get(1);
  DataGhost& ghost = *DataGhost::Get(quest.TargetName());
  // Unlocking isn't collecting; the row must reach level 1.
  ghost.Unlock();
  EXPECT_FALSE(quest.CheckCondition());
  ghost.LevelUp();
  EXPECT_TRUE(quest.CheckCondition());
}

TEST_F(Rewards, AMissingTuningValueIsLoggedAndNeutral) {
  Edit("DELETE FROM Config WHERE name_ref = 'delivery_ad_weight'");
  StartGame();
  EXPECT_EQ(DataConfig::Get("delivery_ad_weight"), 1);
  EXPECT_TRUE(TakeError("Config:delivery_ad_weight"));
}

}  // namespace
}  // namespace data
