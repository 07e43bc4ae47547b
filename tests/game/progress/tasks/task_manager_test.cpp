/*
 * Checks the counters behind quests and achievements and the quest box that shows the current
 * quest. Messages on the bus raise the counters, a counter that meets its target makes the box
 * claimable, and a press then either claims the reward and moves to the next quest or leads to the
 * pop-up where the quest is worked on. Many tests set the quest or a counter in the save to begin
 * just before the step they are about.
 */
#include "game/progress/tasks/task_manager.h"

#include <climits>

#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "game/progress/tasks/quest_view.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "playtest/screen.h"
#include "playtest/tour_audit.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using enum ConditionType;

class TaskManagerTest : public test::GameTest {
 protected:
  static TaskManager& Tasks() { return *GameManager::Instance()->taskManager; }
  static QuestView& Box() { return *Tasks().questView; }
  // For counters held as a plain int. Those of currencies are lists of groups and are read with
  // GetConditionListInt.
  static int Count(ConditionType type) { return Tasks().GetConditionCount(type); }
};

TEST_F(TaskManagerTest, CountersFollowTheBusAndSurviveAKill) {
  // TouchHeart is already at the largest int, so the heart tapped below would overflow it; it has
  // to stay where it is.
  StartWith({{"tomb", 2}, {"TouchHeart", INT_MAX}});
  Give(CurrencyType::Fish, "5a");
  Give(CurrencyType::Ticket, "2");
  EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = 3});
  EventManager::TriggerEvent(HeartTapEventMessage{});
  EventManager::TriggerEvent(GraveRatDieEventMessage{});
  EventManager::TriggerEvent(
      CurrencySpendEventMessage{.Type = CurrencyType::Ticket, .Amount = {1}});
  EXPECT_EQ(Count(CollectGhost), 0);
  data::DataGhost& ghost = *data::DataGhost::Get("ghost_1");
  // Taken before the level-up, which moves the cat on to its next price.
  const Groups price = ghost.CurrentPrice().BaseValue();
  ghost.LevelUp();

  // There is no quit before this, so the counters must have been saved as they changed.
  Kill();
  Start();
  EXPECT_EQ(Count(TouchTomb), 3);
  EXPECT_EQ(Count(TouchHeart), INT_MAX);
  EXPECT_EQ(Count(RemoveGraveRat), 1);
  EXPECT_EQ(Count(CollectGhost), 1);
  EXPECT_EQ(Count(EnhanceGhost), 1);
  // 5a, and what the restart paid for the moments between.
  EXPECT_EQ(Tasks().GetConditionListInt(EarnFish).size(), 2);
  // Groups run from the smallest up, so 5a is a 5 at index 1 and the small earnings of the restart
  // land at index 0.
  EXPECT_EQ(Tasks().GetConditionListInt(EarnFish)[1], 5);
  EXPECT_EQ(Tasks().GetConditionListInt(SpendFish), price);
  EXPECT_EQ(Tasks().GetConditionListInt(SpendBell), Groups{0});
}

TEST_F(TaskManagerTest, AMetQuestLightsUpPaysOnceAndMovesOn) {
  // One tap short of the first quest, while the second, the combo, is met already.
  StartWith({{"TouchTomb", 49}, {"OnCombo", 1}});
  EXPECT_EQ(Box().progressText->GetText(), "49/50");
  EXPECT_FALSE(Box().Interactive());
  EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = 1});
  ASSERT_TRUE(Box().Interactive());

  // Read before the press, because the claim makes the next quest the current one.
  const int reward = Tasks().CurrentQuest()->reward_value;
  Press(Box());
  Seconds(4);
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{reward});
  EXPECT_EQ(Tasks().CurrentQuestID(), 2);
  EXPECT_TRUE(Box().Interactive()) << "the combo was made before its quest came up";
}

TEST_F(TaskManagerTest, AnUnmetQuestLeadsToWhereItIsWorkedOn) {
  // Functions and not pointers, since the pop-ups belong to a running game and each round starts a
  // new one.
  const std::pair<int, std::function<PopUp*()>> shortcuts[] = {
      {3, [] { return Tasks().popUpTomb; }},
      {4, [] { return Tasks().popUpGhost; }},
      {5, [] { return Tasks().popUpGhost; }},
      {6, [] { return Tasks().popUpDeco; }},
      {27, [] { return Tasks().popUpBooster; }}};
  for (const auto& [quest, popUp] : shortcuts) {
    StartWith({{"CurrentQuestID", quest}});
    Press(Box());
    EXPECT_EQ(playtest::screen::TopPopUp(), popUp()) << quest;
    Kill();
  }
}

TEST_F(TaskManagerTest, EveryQuestIsReadableInTheBoxInBothLanguages) {
  StartWith();
  for (const data::Language language : {data::Language::English, data::Language::Korean}) {
    data::Localization::SetCurrentLanguage(language);
    for (const data::DataQuest* quest : data::DataQuest::GetAll()) {
      // A countable quest shows a number as its target, any other a name. Both go into the box
      // directly, without playing up to them.
      if (quest->IsCountable()) {
        Box().SetQuest(quest->title, quest->TargetValue(), quest->reward_type, quest->reward_value);
      } else {
        Box().SetQuest(quest->title, quest->TargetName(), quest->reward_type, quest->reward_value);
      }
      EXPECT_THAT(playtest::AuditScreen(), testing::IsEmpty()) << quest->name_ref;
    }
  }
}

TEST_F(TaskManagerTest, TheTombHintKeepsOneHandUntilAfterTheLastPress) {
  StartWith();
  Press(Box());
  Seconds(2);
  // Pressed again two seconds into the first hint. After 2.5 more seconds one hand is still there,
  // and a second later none: the time runs from the last press, and the presses share a hand.
  Press(Box());
  Seconds(2.5f);
  EXPECT_EQ(playtest::screen::Hands().size(), 1u);
  Seconds(1);
  EXPECT_TRUE(playtest::screen::Hands().empty());
}

TEST_F(TaskManagerTest, TheShortcutSellsNoFeverWhileOneRuns) {
  StartWith({{"CurrentQuestID", 27}});
  Give(CurrencyType::Ticket, "2");
  Press(Box());
  Press(*Tasks().popUpBooster->buyButton);
  // Shows that the fever has started; without it the closed pop-up below would prove nothing.
  ASSERT_EQ(Count(OnSuper), 1);
  Press(Box());
  EXPECT_FALSE(Tasks().popUpBooster->IsOpen());
}

TEST_F(TaskManagerTest, TheLastClaimEndsTheChainForGood) {
  StartWith();
  const int last = static_cast<int>(data::DataQuest::GetAll().size());
  Tasks().ActiveAllQuest();
  // Two presses more than there are quests: the number has to stop at one past the last.
  for (int press = 0; press < last + 2; ++press) Press(Box());
  EXPECT_EQ(Tasks().CurrentQuestID(), last + 1);
  EXPECT_TRUE(Box().doneText->IsActive());
  EXPECT_FALSE(Box().badge->IsActive());
}

TEST_F(TaskManagerTest, BadSavedValuesReadAsTheNearestGoodOnes) {
  // SpendFish is stored as a list, here with a negative group. EarnBell below gets a plain number
  // where a list belongs; both read as zero.
  EditSave([](engine::KeyValueStore& save) { save.Set("SpendFish", std::vector{-4}); });
  StartWith({{"CurrentQuestID", -3}, {"TouchTomb", -9}, {"EarnBell", 7}});
  EXPECT_EQ(Tasks().CurrentQuestID(), 1);
  EXPECT_EQ(Count(TouchTomb), 0);
  EXPECT_EQ(Tasks().GetConditionListInt(SpendFish), Groups{0});
  EXPECT_EQ(Tasks().GetConditionListInt(EarnBell), Groups{0});

  Kill();
  // Far beyond the last quest, it reads as a finished chain.
  StartWith({{"CurrentQuestID", INT_MAX}});
  EXPECT_TRUE(Box().doneText->IsActive());
}

TEST_F(TaskManagerTest, TheBoxTucksAwayAndLeavesItsHandle) {
  StartWith();
  Press(*Box().slidingButton);
  Seconds(0.3f);
  EXPECT_FALSE(CanPress(Box().GetNode()));
  // The box cannot be pressed while it is tucked away, but this handle can, or there would be no
  // way to bring it back.
  Press(*Box().slidingButton);
  Seconds(0.3f);
  EXPECT_TRUE(CanPress(Box().GetNode()));
}

}  // namespace
}  // namespace game
