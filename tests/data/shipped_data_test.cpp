// Walks the shipped design data, so that a designer's slip fails the build. A lookup that misses
// logs an error, which fails the test by itself.

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "data/asset_address_util.h"
#include "data/data_test.h"
#include "data/localization/data_language.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_config.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/animation/rig.h"

namespace data {
namespace {

using namespace common;
using namespace common::ListedIntExpression;
using testing::AnyOf;

// Runs on the shipped assets instead of test rows. StartGame comes after the folder is set,
// because it loads the tables from there.
class ShippedData : public test::DataTest {
 protected:
  ShippedData() {
    host.device.assetFolder = engine::ShippedAssetFolder();
    StartGame();
  }

  // The fold appends one table after another in the order of the template arguments. Row has to be
  // a base of each table's row type, so that the pointers convert.
  template <typename Row, typename... Tables>
  static std::vector<Row*> RowsOf() {
    std::vector<Row*> rows;
    (rows.insert(rows.end(), Tables::GetAll().begin(), Tables::GetAll().end()), ...);
    return rows;
  }

  // The rows that carry a saved level. Costume sets and quests are not among them, so the tests
  // below walk those tables separately.
  static std::vector<ProgressRow*> SavedRows() {
    return RowsOf<ProgressRow, DataTomb, DataDeco, DataGhost, DataCostume, DataSpecialGhost,
                  DataTheme, DataAchievement>();
  }
};

// The pattern stops after the digit, so a format behind the number makes no difference. As a set,
// the result ignores order and repeats: "{1} {0}" and "{0} {1} {0}" both give "{0" and "{1".
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// The highest value of a counter that has one.
int Ceiling(ConditionType condition) {
  // Counts the levels of a whole table: two rows with a maximum of 4 give 8.
  const auto levels = [](const auto& rows) {
    int sum = 0;
    for (const ThemedRow* row : rows) sum += row->max_level;
    return sum;
  };
  switch (condition) {
    case ConditionType::EnhanceDeco: return levels(DataDeco::GetAll());
    case ConditionType::EnhanceGhost: return levels(DataGhost::GetAll());
    case ConditionType::CollectDeco: return std::ssize(DataDeco::GetAll());
    case ConditionType::CollectGhost: return std::ssize(DataGhost::GetAll());
    case ConditionType::CollectSpecialGhost: return std::ssize(DataSpecialGhost::GetAll());
    case ConditionType::CollectCostumeSet: return std::ssize(DataCostumeSet::GetAll());
    // Other counters can grow without end, so INT_MAX lets their targets pass.
    default: return INT_MAX;
  }
}

// Groups hold no negative numbers, so the larger value goes first before subtracting. The test
// multiplies the difference by 100 instead of dividing: 1000 and 1005 differ by 5, and 500 fits
// into 1000, while 1000 and 1020 give 2000, which does not.
bool IsWithinOnePercent(Groups a, Groups b) {
  if (!CanSubValue(a, b)) std::swap(a, b);
  return CanSubValue(b, MulValue(SubValue(a, b), 100));
}

TEST_F(ShippedData, EveryTextExistsInBothLanguagesWithTheSameArguments) {
  for (const ProgressRow* row : SavedRows()) DataLanguage::Get(row->name_ref);
  for (const DataCostume* costume : DataCostume::GetAll()) DataLanguage::Get(costume->desc);
  for (const DataCostumeSet* set : DataCostumeSet::GetAll()) DataLanguage::Get(set->name_ref);
  for (const DataQuest* quest : DataQuest::GetAll()) DataLanguage::Get(quest->title);
  for (const DataAchievement* achievement : DataAchievement::GetAll()) {
    DataLanguage::Get(achievement->title);
    DataLanguage::Get(achievement->condition_text);
  }
  for (const DataLanguage* text : DataLanguage::GetAll()) {
    // A text may be empty in both languages, but not in just one.
    EXPECT_EQ(text->en.empty(), text->kor.empty()) << text->key;
    EXPECT_EQ(Placeholders(text->en), Placeholders(text->kor)) << text->key;
  }
}

TEST_F(ShippedData, EveryIconAndSkinIsDrawn) {
  for (const ProgressRow* row : SavedRows()) AssetAddressUtil::Load(row->icon_address);
  for (const DataCostumeSet* set : DataCostumeSet::GetAll()) {
    AssetAddressUtil::Load(set->icon_address);
  }

  const auto expectSkin = [](const char* rig, const std::string& skin) {
    EXPECT_TRUE(engine::Rig(&engine::LoadRig(rig)).HasSkin(skin)) << rig << ": " << skin;
  };
  for (const DataGhost* ghost : DataGhost::GetAll()) {
    // Theme 1 has a cat rig of its own, and the cats of any other theme share the second one. A
    // new theme with its own rig needs a case here.
    expectSkin(ghost->thema == 1 ? "cat_graveyard" : "cat_amusement", ghost->skin_name);
  }
  for (const DataCostume* costume : DataCostume::GetAll()) {
    const bool isFish = costume->part == PartType::Fish;
    expectSkin(isFish ? "fish" : "tomb", costume->skin_name);
    // A fish costume is worn by the golden fish too, so its skin must exist in both rigs.
    if (isFish) expectSkin("golden_fish", costume->skin_name);
  }
}

// Levels are saved under the bare name_ref, without the table's name. A cat spirit and a
// decoration of the same name would overwrite each other's level, hence one set of keys for all
// the tables.
TEST_F(ShippedData, NoTwoRowsShareASaveKey) {
  std::set<std::string> keys;
  for (const ProgressRow* row : SavedRows()) {
    EXPECT_TRUE(keys.insert(row->name_ref).second) << row->name_ref;
  }
}

// A locked row hears only of the tomb and of the theme on screen, which is its own.
TEST_F(ShippedData, EveryRowUnlocksWithinItsOwnTheme) {
  const auto rows = RowsOf<ThemedRow, DataDeco, DataGhost>();
  for (const ThemedRow* row : rows) {
    if (row->unlock_level == ThemedRow::kFromTheStart) continue;
    if (row->unlock_type == EntityType::Ghost) {
      // The lookup includes the row's own theme, so a target that exists only in the other theme
      // counts as a miss.
      DataGhost::Get(row->thema, row->unlock_target);
    } else if (row->unlock_type == EntityType::Deco) {
      DataDeco::Get(row->thema, row->unlock_target);
    } else {
      EXPECT_EQ(row->unlock_target, DataTomb::Get()->name_ref);
    }
  }

  // From here the unlock chain is played through. The tomb's level 2 is the only push from
  // outside; the rest must follow from rows opening one another.
  DataTomb::Get()->SetLevel(2);
  // In the worst case a pass opens a single row, so as many passes as there are rows suffice for
  // the longest chain. A row still short of its maximum afterwards can't be reached.
  for (std::size_t pass = 0; pass < rows.size(); ++pass) {
    DataDeco::CheckLock();
    DataGhost::CheckLock();
    for (ThemedRow* row : rows) {
      // Going straight to the maximum meets whatever level of this row others wait for, provided
      // that level exists.
      if (row->Level() == ThemedRow::kUnlocked) row->SetLevel(row->max_level);
    }
  }
  for (const ThemedRow* row : rows) EXPECT_TRUE(row->IsMaxLevel()) << row->name_ref;

  const DataTheme& second = *DataTheme::GetAll().at(1);
  // Looks in theme 1, because the second theme must be opened by a spirit the player can already
  // own, at a level that spirit can reach.
  const DataGhost* key = DataGhost::Get(1, second.unlock_target);
  ASSERT_TRUE(key && second.unlock_type == EntityType::Ghost);
  EXPECT_LE(second.unlock_level, key->max_level);
  EXPECT_NE(DataTheme::GetAll().at(0)->unlock_type, EntityType::None);
}

TEST_F(ShippedData, EveryLevelUpGainsAndCostsMoreAndARestartAgrees) {
  // Bounds the walk for rows whose maximum is higher or missing.
  constexpr int kHighestLevel = 1500;
  constexpr int kRestartEvery = 250;
  for (UpgradeRow* row : RowsOf<UpgradeRow, DataTomb, DataDeco, DataGhost>()) {
    row->Unlock();
    while (!row->IsMaxLevel() && row->Level() < kHighestLevel) {
      // The price is copied before the level-up, since the row's price changes with it.
      const Groups price = row->CurrentPrice().BaseValue();
      ASSERT_FALSE(IsEmpty(row->IncreaseValue().BaseValue())) << row->name_ref;
      row->LevelUp();
      // The old price must not cover the new one, so an equal price fails as well as a lower one.
      ASSERT_FALSE(CanSubValue(price, row->CurrentPrice().BaseValue())) << row->name_ref;
      if (row->Level() % kRestartEvery != 0) continue;
      // Computes the value from the level alone, as opposed to the running value that grew gain by
      // gain. Rounding at each step lets the two drift apart, so they are compared within one
      // percent, at levels 250, 500 and so on.
      const Groups restarted = CalculateValue(row->Level(), row->value_base, row->value_weight,
                                              row->upgrade_weight, row->upgrade_interval);
      EXPECT_TRUE(IsWithinOnePercent(restarted, row->CurrentValue().BaseValue())) << row->name_ref;
    }
  }
}

TEST_F(ShippedData, EveryCostumeAndSpecialSpiritCanBeHad) {
  for (DataAchievement* achievement : DataAchievement::GetAll()) {
    // The counter and the achievement's grade move together from 0, and IsComplete ends the loop
    // once the grade is past the last one.
    for (int grade = 0; !achievement->IsComplete(); achievement->SetCurrentGrade(++grade)) {
      if (achievement->RewardType() == CurrencyType::Costume) {
        DataCostume* costume = DataCostume::Get(achievement->RewardName());
        ASSERT_TRUE(costume);
        EXPECT_EQ(costume->unlock_target, achievement->name_ref);
        // For a costume given as a reward, price_value is no price but the grade that hands it
        // over, kept as text.
        EXPECT_EQ(costume->price_value, std::to_string(grade));
        // The argument true gives the costume without its having been unlocked first.
        costume->Buy(true);
      } else if (achievement->RewardType() == CurrencyType::SpecialGhost) {
        DataSpecialGhost* ghost = DataSpecialGhost::Get(achievement->RewardName());
        ASSERT_TRUE(ghost);
        EXPECT_EQ(ghost->unlock_target, achievement->name_ref);
        EXPECT_EQ(ghost->unlock_level, grade);
        ghost->Unlock();
      }
    }
  }
  for (const DataSpecialGhost* ghost : DataSpecialGhost::GetAll()) {
    // The loop above has handed over the spirits that achievements give. s_ghost_4 is the
    // exception, because it comes with the clearing of the first theme.
    EXPECT_EQ(ghost->Level() == DataSpecialGhost::kLocked, ghost->name_ref == "s_ghost_4");
    // The multiplier is stored beside its factors and must equal their product: a weight of 0.5
    // with 3 projectiles needs 1.5.
    EXPECT_FLOAT_EQ(ghost->skill_multiplier,
                    ghost->skill_projectile_weight * ghost->skill_projectile_count);
  }

  const auto& costumes = DataCostume::GetAll();
  // Buying one costume can unlock the next, so buying and CheckLock alternate, with enough passes
  // for a chain through the whole table.
  for (std::size_t pass = 0; pass < costumes.size(); ++pass) {
    for (DataCostume* costume : costumes) {
      if (costume->price_type != CurrencyType::Bell) {
        // Costumes not sold for bells must already have come from the achievements above.
        ASSERT_EQ(costume->Level(), DataCostume::kOwned) << costume->name_ref;
      }
      // Has no effect on a costume that is still locked or already owned, so the loop needs no
      // check of its own.
      costume->Buy(false);
    }
    DataCostume::CheckLock();
  }
  EXPECT_EQ(DataCostume::GetCollectCount(), std::ssize(costumes));
}

TEST_F(ShippedData, EverySetHasOneCostumeForEachPart) {
  for (const DataCostumeSet* set : DataCostumeSet::GetAll()) {
    int part = 0;
    for (const std::string& name : set->set_parts) {
      const DataCostume* costume = DataCostume::Get(name);
      ASSERT_TRUE(costume);
      EXPECT_EQ(costume->set, set->name_ref);
      // Parts are numbered from 1 in the order of the list, so the first name must be the costume
      // for part 1. Two costumes for the same part, or a swapped pair, fail here.
      EXPECT_EQ(costume->part, static_cast<PartType>(++part)) << name;
    }
  }
  // The way back: a costume outside any list must still name a set that exists.
  for (const DataCostume* costume : DataCostume::GetAll()) DataCostumeSet::Get(costume->set);
}

TEST_F(ShippedData, EveryGoalCanBeReached) {
  using enum ConditionType;
  for (const DataQuest* quest : DataQuest::GetAll()) {
    SCOPED_TRACE(quest->name_ref);
    EXPECT_EQ(quest->reward_type, CurrencyType::Bell);
    // The conditions for which the quest box has a shortcut.
    EXPECT_THAT(quest->condition_type, AnyOf(TouchTomb, OnCombo, OnSuper, EnhanceTomb, EnhanceDeco,
                                             EnhanceGhost, CollectDeco, CollectGhost));
    EXPECT_LE(quest->TargetValue(), Ceiling(quest->condition_type));
    // A quest for a row must still be open in a new game, or it would be finished before the
    // player sees it.
    if (!quest->IsCountable()) EXPECT_FALSE(quest->CheckCondition());
  }

  std::set<ConditionType> watched;
  for (DataAchievement* achievement : DataAchievement::GetAll()) {
    SCOPED_TRACE(achievement->name_ref);
    // insert reports a repeat, so no two achievements may watch the same condition.
    EXPECT_TRUE(watched.insert(achievement->condition_type).second);
    Groups target{0};
    for (int grade = 0; !achievement->IsComplete(); achievement->SetCurrentGrade(++grade)) {
      // Each grade must ask for more than the one before: 50 and then 100 pass, 50 and 50 don't.
      // Starting from 0 also rules out a first target of 0.
      EXPECT_FALSE(CanSubValue(target, achievement->CurrentSpendTarget()));
      target = achievement->CurrentSpendTarget();
    }
    if (!achievement->IsSpend()) {
      // A finished achievement keeps its last grade's target, which is the highest, so one
      // comparison covers the earlier grades too.
      EXPECT_LE(achievement->CurrentTarget(), Ceiling(achievement->condition_type));
    }
  }
}

// The quest box opens the list of the place on screen, where a row of the other place is missing,
// so a quest for a row says where that row stands.
TEST_F(ShippedData, EveryQuestForARowNamesItsPlace) {
  // A place goes by the last word of its name: "Midnight Fair" by "fair", "한밤의 놀이공원" by
  // "놀이공원".
  const auto placeWord = [](std::string name) {
    // Without a space rfind returns npos, and adding 1 wraps it to 0, so a name of one word is
    // kept whole.
    name = name.substr(name.rfind(' ') + 1);
    // Taking unsigned char matters for the Korean bytes, as tolower is undefined for negative
    // values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
  };
  for (const DataQuest* quest : DataQuest::GetAll()) {
    if (quest->IsCountable()) continue;
    SCOPED_TRACE(quest->name_ref);
    // The cast gives both branches one pointer type. Quests that are not countable and not for a
    // spirit are taken to be for a decoration.
    const ThemedRow* row = quest->condition_type == ConditionType::CollectGhost
                               ? static_cast<ThemedRow*>(DataGhost::Get(quest->TargetName()))
                               : DataDeco::Get(quest->TargetName());
    ASSERT_TRUE(row);
    const DataLanguage& title = *DataLanguage::Get(quest->title);
    for (const DataTheme* theme : DataTheme::GetAll()) {
      const DataLanguage& place = *DataLanguage::Get(theme->name_ref);
      const bool isNamed = theme->id == row->thema;
      // Checks both directions: the title must name the row's own place and must not name another.
      // The title is searched as written, so the place has to stand there in lower case.
      EXPECT_EQ(title.en.find(placeWord(place.en)) != std::string::npos, isNamed) << title.en;
      EXPECT_EQ(title.kor.find(placeWord(place.kor)) != std::string::npos, isNamed) << title.kor;
    }
  }
}

TEST_F(ShippedData, TheIntroGetsWhatItWaitsFor) {
  using enum ConditionType;
  const std::pair<ConditionType, const char*> quests[] = {
      {TouchTomb, "50"},         {OnCombo, "1"},      {EnhanceTomb, "2"},
      {CollectGhost, "ghost_1"}, {EnhanceGhost, "2"}, {CollectDeco, "deco_1"}};
  int position = 0;
  int bells = 0;
  for (const auto& [condition, value] : quests) {
    // Quests are found by position from 1, so this pins the order of the first six as well as
    // their content.
    const DataQuest& quest = *DataQuest::Get(++position);
    EXPECT_EQ(quest.condition_type, condition);
    EXPECT_EQ(quest.condition_value, value);
    bells += quest.reward_value;
  }
  // The rewards of these six quests alone must reach super_count.
  EXPECT_GE(bells, DataConfig::Get("super_count"));

  const DataAchievement& first = *DataAchievement::GetAll().front();
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.RewardName(), DataCostume::Get(1)->name_ref);
  EXPECT_EQ(first.condition_type, TouchTomb);
  // The taps of the first quest are enough for the first achievement, so the player needn't tap on
  // for it.
  EXPECT_LE(first.CurrentTarget(), DataQuest::Get(1)->TargetValue());

  // Behind the blocker only the auto tap earns, and the quick button offers the cheaper row.
  constexpr float kPatienceSeconds = 10;
  DataTomb& tomb = *DataTomb::Get();
  DataGhost& ghost = *DataGhost::Get("ghost_1");
  // Raises the tomb to level 2, which the CheckLock below needs in order to unlock ghost_1.
  tomb.LevelUp();
  DataGhost::CheckLock();
  ASSERT_EQ(ghost.Level(), DataGhost::kUnlocked);
  ghost.LevelUp();
  ListedInt earned = tomb.CurrentValue();
  // The number of automatic taps in the waiting time: an interval of 0.5 seconds would give 20,
  // each worth the tomb's current value.
  earned.Mul(kPatienceSeconds / DataConfig::Get("auto_tap_interval"));
  EXPECT_TRUE(earned.CanSub(ghost.CurrentPrice().BaseValue()));
  // If the spirit's price can't cover the tomb's, the spirit is the cheaper row.
  EXPECT_FALSE(ghost.CurrentPrice().CanSub(tomb.CurrentPrice().BaseValue()));
}

}  // namespace
}  // namespace data
