/*
 * Checks the tours that events set off outside the intro: the map, a special cat, tickets and the
 * rat. A test raises the event, then either follows the hand from widget to widget or makes sure
 * that nothing blocks the screen while the tour has to wait. The last test covers the names by
 * which tours find their widgets.
 */
#include "data/tables/data_special_ghost.h"
#include "engine/widgets/button.h"
#include "game/field/entity_manager.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/tutorial/tutorial_test.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_com.h"

namespace game {
namespace {

using namespace common;
namespace screen = playtest::screen;

class EventTutorialsTest : public test::TutorialTest {
 protected:
  // The count used as a type lies one past the last intro tutorial, so the intro is taken as
  // finished.
  void StartAfterIntro(const std::map<std::string, int>& saved = {}) {
    StartAt(static_cast<TutorialType>(kIntroTutorialCount), saved);
  }
};

TEST_F(EventTutorialsTest, TheMapTourRunsAgainUntilItHasBeenFollowed) {
  StartAfterIntro({{"Theme2State", PopUpMap::kUnlocked}});
  // This first tour is only shown and then cut off by the kill, so the next start offers it again.
  // Once followed, it stays away from the third start.
  EXPECT_TRUE(RunUntil([this] { return IsLedTo("MapButton"); }));
  Kill();
  Start();
  FollowTo("MapButton");
  Frames(2);
  Kill();
  Start();
  EXPECT_TRUE(StaysUnblocked(1));
}

TEST_F(EventTutorialsTest, ASpecialCatLeadsToItsTabAfterItsGreeting) {
  StartAfterIntro();
  data::DataSpecialGhost::Get("s_ghost_1")->Buy();
  // The greeting is still open, and the tour must hold back until it is closed.
  EXPECT_TRUE(StaysUnblocked(12));
  Press(*Find<PopUpCom>().closeButtons.front());
  FollowTo("GhostButton");
  FollowTo("SpecialButton");
  Frames(2);
  EXPECT_TRUE(Director().EventTutorialsClear(EventTutorialType::SpecialGhost));
  EXPECT_TRUE(screen::Hands().empty());
}

TEST_F(EventTutorialsTest, ToursTakeTurnsWithTheIntro) {
  StartAt(TutorialType::LevelUpTomb, {{"CurrentQuestID", 3}});
  Give(CurrencyType::Fish, "1a");
  FollowTo("TombButton");
  Director().CheckEventTutorials(EventTutorialType::Ticket);
  // Asked for twice in the middle of an intro tutorial: the tour has to wait for that to end and
  // then run only once.
  Director().CheckEventTutorials(EventTutorialType::Ticket);
  FollowTo("TombUpgrade");
  Frames(2);
  // The tomb's pop-up has to be left first; only then does the waiting tour lead to the booster.
  Tap(screen::WayOut(*screen::TopPopUp()));
  FollowTo("BoosterButton");
  Press(*Tasks().popUpBooster->closeButtons.front());
  EXPECT_TRUE(StaysUnblocked(2));
}

TEST_F(EventTutorialsTest, TheTicketTourWaitsOutTheCountdownOfAFeverThatWasCutShort) {
  StartAfterIntro({{"Theme2State", PopUpMap::kVisited}});
  Give(CurrencyType::Ticket, "2");
  Tasks().popUpBooster->Open();
  Press(*Tasks().popUpBooster->buyButton);
  // The change of theme ends the fever early, yet the tour still holds back for the 28 seconds
  // checked below.
  GameManager::Instance()->entityManager->ChangeTheme(2);
  Director().CheckEventTutorials(EventTutorialType::Ticket);
  EXPECT_TRUE(StaysUnblocked(28));
  FollowTo("BoosterButton");
  EXPECT_TRUE(Tasks().popUpBooster->IsOpen());
}

TEST_F(EventTutorialsTest, AFollowingHandLeavesWithItsTokenAndComesOnlyOnce) {
  StartAfterIntro();
  engine::Node& rat = engine::Stage::Current().Scene().AddChild("Rat");
  engine::CancellationSource defeat;
  Director().CheckEventTutorials(EventTutorialType::GraveRat, rat, 60, defeat.Token());
  rat.position = {1, 2};
  // The hand takes up the new position in the course of a frame.
  Frames();
  EXPECT_EQ(screen::Hands().at(0)->GetNode().WorldPosition(), rat.position);

  defeat.Cancel();
  Frames();
  // A second request for the same tour, with a token that is already cancelled, brings no hand
  // back.
  Director().CheckEventTutorials(EventTutorialType::GraveRat, rat, 60, defeat.Token());
  EXPECT_TRUE(screen::Hands().empty());
}

TEST_F(EventTutorialsTest, ANameStaysWithItsFirstWidgetUnlessCodeMovesIt) {
  StartAfterIntro();
  const engine::Node& mapButton = Widget("MapButton");
  // A second widget may be made under a name in use without taking it over; only the call to
  // Register below does that.
  auto& twin = engine::Stage::Current().Scene().AddChild("Twin").Add<TutorialObject>("MapButton");
  EXPECT_EQ(&Widget("MapButton"), &mapButton);
  twin.Register("MapButton");
  EXPECT_EQ(&Widget("MapButton"), &twin.GetNode());
}

}  // namespace
}  // namespace game
