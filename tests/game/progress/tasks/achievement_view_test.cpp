/*
 * Claims achievements through the list as a player would and checks the grade, the reward and the
 * look of the row. Progress comes from saved counters or from spending messages on the bus, and a
 * row can be claimed once its counter meets the goal of its current grade. A grade goes up by one
 * with each claim, however far the counter has run ahead.
 */
#include "game/progress/tasks/achievement_view.h"

#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_special_ghost.h"
#include "engine/widgets/image.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/task_manager.h"
#include "game/ui/buttons/colored_button.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using enum ConditionType;

class AchievementTest : public test::GameTest {
 protected:
  static TaskManager& Tasks() { return *GameManager::Instance()->taskManager; }
  static PopUpAchievement& List() { return *Tasks().popUpAchievement; }
  static AchievementView& Row(ConditionType type) { return *Tasks().GetAchievementView(type); }
  // The number of grades claimed so far: 2 means that the third is the next to claim.
  static int Grade(std::string_view name) { return DataAchievement::Get(name)->CurrentGrade(); }

  // Expects the list to be closed. Further claims in the same visit press the row directly.
  void OpenAndClaim(ConditionType type) {
    Press(*List().openButton);
    Press(*Row(type).rewardButton);
  }
};

TEST_F(AchievementTest, GradesAreClaimedOneByOneEachWithItsKindOfReward) {
  // Enough taps for three grades at once, which are claimed in turn for a costume, a ticket and
  // bells.
  StartWith({{"TouchTomb", 3000}});
  EXPECT_TRUE(List().openButton->badge->IsActive());

  OpenAndClaim(TouchTomb);
  EXPECT_EQ(DataCostume::Get(1)->Level(), DataCostume::kOwned);
  Press(*Row(TouchTomb).rewardButton);
  EXPECT_EQ(Grade("achievement_tap"), 2);
  Press(*Row(TouchTomb).rewardButton);
  EXPECT_EQ(Balance(CurrencyType::Ticket), Groups{1});
  Press(*Row(TouchTomb).rewardButton);
  Seconds(6);

  EXPECT_EQ(Grade("achievement_tap"), 3);
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{5});
  EXPECT_EQ(Balance(CurrencyType::Ticket), Groups{1});
  EXPECT_FALSE(List().openButton->badge->IsActive());
}

TEST_F(AchievementTest, ASpecialCatComesWithTheEndOfTheBoxAndCostsOneGrade) {
  StartWith({{"CollectGhost", 10}, {"achievement_collect_ghost", 2}});
  OpenAndClaim(CollectGhost);
  // The kill comes before the box has ended, so neither the grade nor the cat may have been saved
  // as taken.
  Seconds(2);
  Kill();
  Start();
  ASSERT_EQ(Grade("achievement_collect_ghost"), 2) << "so it is offered again";

  OpenAndClaim(CollectGhost);
  // Calls the handler itself, for a second claim while the first box still runs. The grade must
  // end at 3, not 4.
  Row(CollectGhost).rewardButton->OnClick();
  Seconds(6);
  EXPECT_EQ(Grade("achievement_collect_ghost"), 3);
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_3")->Level(), DataSpecialGhost::kOwned);
  EXPECT_FALSE(List().IsOpen());
}

TEST_F(AchievementTest, TheListOpensAtABigNumberGoalOnceItIsMet) {
  StartWith();
  Give(CurrencyType::Bell, "100");
  // 99 spent leaves the row shut and one more opens it, so a goal of 100 is met by reaching it
  // exactly.
  EventManager::TriggerEvent(CurrencySpendEventMessage{.Type = CurrencyType::Bell, .Amount = {99}});
  EXPECT_FALSE(Row(SpendBell).Interactable());
  EventManager::TriggerEvent(CurrencySpendEventMessage{.Type = CurrencyType::Bell, .Amount = {1}});
  OpenAndClaim(SpendBell);
  EXPECT_EQ(Grade("achievement_spend_bell"), 1);
}

TEST_F(AchievementTest, ACompleteRowWearsItsSecondTierOfStarsAndTakesNoClaim) {
  StartWith({{"TouchTomb", 1'000'000}, {"achievement_tap", 7}});
  const AchievementView& row = Row(TouchTomb);
  // At grade 7 the first two stars have colour 2 and the others still colour 1. In a row of five
  // that is one full round and two more: 7 - 5 = 2.
  for (std::size_t star = 0; star < row.gradeImages.size(); ++star) {
    EXPECT_EQ(row.gradeImages[star]->color, row.gradeColor[star < 2 ? 2 : 1]) << star;
  }
  EXPECT_TRUE(row.doneText->IsActive());
  EXPECT_FALSE(row.Interactable());
}

}  // namespace
}  // namespace game
