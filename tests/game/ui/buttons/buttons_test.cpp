/*
 * Presses buttons and counts the accepted and refused clicks that come of it, through hammering,
 * holding and interrupted holds. Place builds a button and wires it to the two counters, which
 * start from zero in each test because the fixture is built anew. The last test uses the game's
 * own fever button and follows its countdown instead.
 */
#include "engine/widgets/canvas.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/ui/kit.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace engine;

class ButtonsTest : public test::GameTest {
 protected:
  void SetUp() override { StartWith(); }

  // Builds a button in the middle of the screen, and counts what comes of pressing it.
  template <class T>
  T& Place(T& (*add)(Node&, std::string, scenes::Place)) {
    Node& canvas = *Find<UIManager>().topBar;
    // A canvas at the overlay order with its own raycaster lets presses find the button in front
    // of the HUD.
    const Template<Canvas> holder = [add](Node& node) {
      node.Add<Canvas>(scenes::sorting::kOverlay);
      node.Add<GraphicRaycaster>();
      add(node, "Button", {.size = {200, 100}});
    };
    T& button = *holder.Instantiate(canvas).GetNode().template GetInChildren<T>();
    button.OnActiveClick = [this] { ++accepted; };
    button.OnInactiveClick = [this] { ++refused; };
    return button;
  }

  int accepted = 0;
  int refused = 0;
};

TEST_F(ButtonsTest, HammeringLeavesAButtonWhereItWas) {
  auto& button = Place(scenes::AddColoredButton);
  for (const bool isAvailable : {false, true}) {
    button.SetInteractive(isAvailable);
    for (int i = 0; i < 5; ++i) {
      Tap(button.GetNode());
      Frames(3);
    }
  }
  // Lets the last press animation run out, so that position and scale are measured at rest.
  Seconds(0.5f);
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(accepted, 5);
  EXPECT_NEAR(button.GetNode().position.x, 0, 1e-3);
  EXPECT_NEAR(button.GetNode().scale.x, 1, 1e-3);
}

TEST_F(ButtonsTest, AHoldRepeatsUntilItIsReleased) {
  auto& button = Place(scenes::AddHoldDownButton);
  button.SetInteractive(true);
  Tap(button.GetNode());
  Seconds(1);
  // The exchange also resets the count, so the hold below is counted from zero.
  EXPECT_EQ(std::exchange(accepted, 0), 1);

  Hold(ScreenPoint(button.GetNode()), 0.78f);
  Seconds(1);
  EXPECT_EQ(accepted, 4);
}

TEST_F(ButtonsTest, AHoldStopsWhenTheButtonTurnsUnavailableOrIsHidden) {
  auto& button = Place(scenes::AddHoldDownButton);
  const Vec2 point = ScreenPoint(button.GetNode());
  // The button has not been made available yet, so a full second of holding gives one refusal and
  // no repeats.
  Hold(point, 1);
  EXPECT_EQ(refused, 1);

  const std::function<void()> interruptions[] = {[&] { button.SetInteractive(false); },
                                                 [&] { button.SetActive(false); }};
  for (const auto& interrupt : interruptions) {
    accepted = 0;
    button.SetInteractive(true);
    // The third click interrupts from within its own handler while the finger is still down, so a
    // fourth would show that the repeat had gone on.
    button.OnActiveClick = [&] {
      if (++accepted == 3) interrupt();
    };
    Hold(point, 2);
    EXPECT_EQ(accepted, 3);
  }
  // Still the one refusal from the first hold: turning unavailable under a finger does not count
  // as another.
  EXPECT_EQ(refused, 1);
}

TEST_F(ButtonsTest, TheFeverButtonCountsDownInHundredths) {
  auto& button = Find<FeverButton>();
  button.SetCountdown(7.5f);
  EXPECT_EQ(button.feverTimeText->GetText(), "<mspace=14>07</mspace>.<mspace=14>50</mspace>");
  // The waits of 7.4 and 0.2 seconds fall on either side of the 7.5 second end.
  Seconds(7.4f);
  EXPECT_FALSE(button.Interactable());
  Seconds(0.2f);
  EXPECT_TRUE(button.Interactable());
  EXPECT_TRUE(button.boosterText->IsActive());
  EXPECT_EQ(button.dimmedImage->fillAmount, 0);
}

}  // namespace
}  // namespace game
