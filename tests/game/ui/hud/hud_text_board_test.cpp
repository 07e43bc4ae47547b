/*
 * Floats texts over the field through events and checks that a new one hides the one it covers,
 * while one near the edge is kept on screen.
 */
#include "game/ui/hud/hud_text_board.h"

#include "game/ui/hud/hud_text.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace engine;

class HUDTextBoardTest : public test::GameTest {
 protected:
  HUDText& Float(Vec2 position) {
    common::EventManager::TriggerEvent(
        common::HudTextEventMessage{.Text = "999.99aaa", .Position = position});
    // The newest text is the board's last child, so it has to be fetched right after the event.
    return *Find<HUDTextBoard>().GetNode().Children().back()->Get<HUDText>();
  }
};

TEST_F(HUDTextBoardTest, ACoveredTextGivesWayAndOneAtTheEdgeStaysOnScreen) {
  StartWith();
  const HUDText& covered = Float({0, 3});
  const HUDText& covering = Float({0.5f, 3});
  const HUDText& atTheEdge = Float({3.5f, 3});
  Seconds(0.3f);
  EXPECT_EQ(covered.canvasGroup->alpha, 0);
  EXPECT_EQ(covering.canvasGroup->alpha, 1);
  EXPECT_EQ(atTheEdge.canvasGroup->alpha, 1);
  EXPECT_NEAR(atTheEdge.Bounds().max.x, 360, 0.5f);

  Seconds(1);
  // A new text must be opaque at once, even after an earlier one was faded to 0.
  for (const float x : {-2.5f, 0.0f, 2.5f}) EXPECT_EQ(Float({x, 3}).canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace game
