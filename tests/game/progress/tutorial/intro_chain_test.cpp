/*
 * Plays the intro tutorials in order and through disturbances: a kill at each step, a save at odds
 * with itself, open pop-ups, an absence and a quest box that was tucked away. Most tests start at
 * one tutorial with a matching save, meet its condition by giving currency or sending a tap, and
 * then follow the hand. A tutorial that has to wait is recognised by a screen that stays
 * unblocked.
 */
#include <set>

#include "data/tables/data_costume.h"
#include "engine/widgets/button.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tutorial/tutorial_test.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_offline.h"
#include "game/ui/popups/pop_up_setting.h"

namespace game {
namespace {

using namespace common;
using namespace std::chrono_literals;
namespace screen = playtest::screen;

class IntroChainTest : public test::TutorialTest {
 protected:
  // The tests of the whole chain play for many minutes.
  IntroChainTest() { host.frameSeconds = 1 / 20.0f; }
};

TEST_F(IntroChainTest, OnlyTheFishAnswersUntilTheTombIsRevived) {
  Start();
  // A tap away from the fish must neither count for the tomb nor earn anything, even after five
  // seconds.
  Tap(host.device.screenSize * engine::Vec2{0.5f, 0.3f});
  Seconds(5);
  EXPECT_EQ(Tasks().GetConditionCount(ConditionType::TouchTomb), 0);
  EXPECT_EQ(Balance(CurrencyType::Fish), Groups{0});
  for (const char* name : {"Tomb", "TopBox", "QuestBox", "BottomBox", "MapButton"}) {
    EXPECT_FALSE(Widget(name).IsActive()) << name;
  }

  // With no hand up, at() throws and the test fails here.
  Tap(screen::Hands().at(0)->GetNode());
  Seconds(1.5f);
  EXPECT_TRUE(Widget("Tomb").IsActive());
  EXPECT_FALSE(Widget("QuestBox").IsActive());
}

TEST_F(IntroChainTest, FinishesThoughKilledAtEveryStep) {
  // Whatever tells one step from the next.
  const auto moment = [] {
    return std::tuple{Director().CurrentTutorial(), Director().IntroStep(),
                      Tasks().CurrentQuestID(),     Tasks().questView->Interactive(),
                      screen::IsBlockerUp(),        screen::IsCutScenePlaying(),
                      screen::Hands().empty()};
  };
  std::set<decltype(moment())> killedAt;
  Start();
  while (!Director().IntroTutorialsClear(TutorialType::Booster)) {
    // insert() reports true only for a moment not seen before, so the game is played on past each
    // moment where it was already killed and stopped at the next new one. This way the loop gets
    // forward instead of being killed at the same step again.
    ASSERT_TRUE(newcomer.PlayUntil([&] { return killedAt.insert(moment()).second; }, 20))
        << Name(Director().CurrentTutorial());
    Kill();
    Start();
  }
  // Guards against a chain that reached its end with hardly a kill on the way.
  EXPECT_GT(killedAt.size(), 30u);
  EXPECT_EQ(data::DataCostume::Get(1)->Level(), data::DataCostume::kWorn);
  EXPECT_TRUE(StaysUnblocked(1));
  EXPECT_TRUE(CanPress(Widget("ShopButton")));
}

TEST_F(IntroChainTest, ASaveThatDisagreesWithItselfResumesAtTheFirstUnfinishedTutorial) {
  // The save claims intro tutorial 10 although the tomb's is not done; the unfinished one has to
  // win.
  StartAt(TutorialType::LevelUpTomb, {{"CurrentIntroTutorial", 10}, {"CurrentQuestID", 3}});
  Give(CurrencyType::Fish, "1a");
  FollowTo("TombButton");
  EXPECT_FALSE(CanPress(Widget("QuestBox")));
  FollowTo("TombUpgrade");
  EXPECT_TRUE(RunUntil([] { return !screen::IsBlockerUp(); }, 0.2f));
}

TEST_F(IntroChainTest, AListVisitedEarlyIsOpenedAgainOnItsFirstPage) {
  StartAt(TutorialType::CreateGhost, {{"tomb", 2}, {"CurrentQuestID", 4}});
  Press(*Tasks().questView);
  // Leaves the list on its special page, while the upgrade that the hand leads to is on the first.
  Press(*Tasks().popUpGhost->specialButton);
  Press(*Tasks().popUpGhost->closeButtons.front());
  Give(CurrencyType::Fish, "1a");
  FollowTo("GhostButton");
  FollowTo("GhostUpgrade");
  EXPECT_TRUE(screen::IsCutScenePlaying());
}

TEST_F(IntroChainTest, ATourWaitsForOpenPopUpsAndStandsDownForAnOffer) {
  StartAt(TutorialType::LevelUpTomb, {{"CurrentQuestID", 3}});
  Press(*Find<PopUpSetting>().openButton);
  // Enough fish for the tomb tutorial, which still may not begin over the open settings.
  Give(CurrencyType::Fish, "1a");
  EXPECT_TRUE(StaysUnblocked(2));
  Press(*Find<PopUpSetting>().closeButtons.front());
  FollowTo("TombButton");

  // Two hours away bring up the offline offer in the middle of the tutorial. The hand makes room
  // for it and, once the offer is taken, goes on at the upgrade and not from the start.
  Leave(2h);
  Seconds(1);
  EXPECT_TRUE(StaysUnblocked(2));
  Press(*Find<PopUpOffline>().button);
  FollowTo("TombUpgrade");
}

TEST_F(IntroChainTest, ATuckedAwayQuestBoxComesBackForItsClaim) {
  StartAt(TutorialType::ClickTomb, {{"TouchTomb", 49}});
  Press(*Tasks().questView->slidingButton);
  Seconds(0.5f);
  // The fiftieth tap meets the quest. The box must slide back by itself, or the hand would point
  // at something that cannot be pressed.
  EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = 1});
  FollowTo("QuestBox");
  EXPECT_EQ(Tasks().CurrentQuestID(), 2);
}

TEST_F(IntroChainTest, WhileTheHandPointsAtTheQuestBoxItsHandleIsStill) {
  struct Hint {
    TutorialType type;
    std::map<std::string, int> saved;
  };
  // The check for an empty list comes first, as front() needs a hand to read.
  const auto isPointedAt = [] {
    const auto hands = screen::Hands();
    return !hands.empty() &&
           glm::distance(hands.front()->GetNode().WorldPosition(),
                         TutorialObject::Get("QuestBox").PointPivot().WorldPosition()) < 0.1f;
  };
  for (const Hint& hint : {Hint{TutorialType::ClickTomb, {{"TouchTomb", 49}}},
                           Hint{TutorialType::Combo, {{"OnCombo", 1}, {"CurrentQuestID", 2}}}}) {
    // Else the fish that the last hint left on the lawn would pay for the next tutorial.
    EditSave([](engine::KeyValueStore& save) { save.DeleteAll(); });
    StartAt(hint.type, hint.saved);
    // Belongs to the game of this round and is gone after the Kill at its end, so it is fetched
    // anew each time.
    const QuestView& box = *Tasks().questView;
    const auto x = [&] { return box.rectTransform->position.x; };
    // Tucked away before the hint, it comes into view once.
    Press(*box.slidingButton);
    Seconds(0.5f);
    ASSERT_EQ(x(), QuestView::kTuckedX);
    // Takes the first hint's count from 49 to 50; the combo of the second is met by its save.
    EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = 1});
    ASSERT_TRUE(RunUntil(isPointedAt)) << Name(hint.type);
    Seconds(0.5f);
    EXPECT_EQ(x(), QuestView::kShownX);

    // A press that reaches the handle moves nothing while the hand points.
    ASSERT_TRUE(CanPress(box.slidingButton->GetNode()));
    Tap(box.slidingButton->GetNode());
    // Watches for two seconds and passes when nothing happens. A single look at the end would miss
    // a box that slid away and came back.
    EXPECT_FALSE(RunUntil([&] { return x() != QuestView::kShownX; }, 2)) << Name(hint.type);
    ASSERT_TRUE(isPointedAt());

    // Once the quest is claimed, the handle works again.
    Tap(Widget("QuestBox"));
    // The handle is released only after the claim has taken the hand away, so wait for that before
    // pressing it.
    ASSERT_TRUE(RunUntil([] { return screen::Hands().empty(); }));
    Press(*box.slidingButton);
    Seconds(1);
    EXPECT_EQ(x(), QuestView::kTuckedX) << Name(hint.type);
    Kill();
  }
}

TEST_F(IntroChainTest, TheBoosterIsTaughtOnlyOnceItCanBePaid) {
  StartAt(TutorialType::Booster);
  // One bell short: 29 leave the screen free, and the one given next makes the 30 that start the
  // tutorial.
  Give(CurrencyType::Bell, "29");
  EXPECT_TRUE(StaysUnblocked(3));
  Give(CurrencyType::Bell, "1");
  FollowTo("BoosterButton");
  FollowTo("BoosterBuy");
  Frames(2);
  EXPECT_TRUE(Director().IntroTutorialsClear(TutorialType::Booster));
  EXPECT_TRUE(Widget("MapButton").IsActive());
}

}  // namespace
}  // namespace game
