/*
 * Sends touches and wheel turns through the host and checks which handlers they reach and how a
 * list scrolls. Each button carries a Recorder that appends its callbacks to one string of the
 * fixture. Touch runs a frame after each event, then hands that string over and empties it, so an
 * expectation covers only what came since the last one. The list tests put such buttons into a
 * clipped scroll view.
 */
#include "engine/widgets/pointer_router.h"

#include <functional>
#include <vector>

#include "engine/host/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "support/picture_test.h"

namespace test {
namespace {

using namespace engine;
using enum TouchPhase;

struct Recorder : Component, PointerHandler {
  explicit Recorder(std::string& calls) : calls(calls) {}

  void OnPointerDown() override { calls += "down "; }
  void OnPointerUp() override { calls += "up "; }
  void OnPointerExit() override { calls += "exit "; }
  void OnClick() override { calls += "click "; }

  // A reference to the fixture's string, so that calls on different nodes stand in the order in
  // which they came.
  std::string& calls;
};

class PointerTest : public CanvasTest {
 protected:
  Node& AddButton(Node& parent, Vec2 center) {
    Node& node = Box(parent, center, {100, 100});
    node.Add<Button>();
    node.Add<Recorder>(calls);
    return node;
  }

  // One frame for each; gives the calls since it was last asked.
  std::string Touch(std::initializer_list<TouchEvent> events) {
    for (const TouchEvent& event : events) {
      host.Send(event);
      Frames();
    }
    return std::exchange(calls, "");
  }

  std::string Click(Vec2 point) {
    Tap(point);
    // Without events this runs no frame and just collects what the tap caused.
    return Touch({});
  }

  static bool WasOverInterface() { return Input::Current().Touches().back().isOverInterface; }

  std::string calls;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  const Vec2 on{100, 100};
  const Vec2 other{300, 100};
  // The child image catches the touch at the centre, and the click must still find the button
  // above it. The release 40 units away is off the image but inside the button.
  Box(AddButton(*canvas, on), {0, 0}, {20, 20}).Add<Image>().raycastTarget = true;
  AddButton(*canvas, other);

  EXPECT_EQ(Click(on), "down up click ");
  EXPECT_EQ(Touch({{Began, on}, {Moved, on + 40.0f}, {Ended, on + 40.0f}}), "down up click ");
  // Leaving is told once, however many moves follow outside, and the release then ends the press
  // without a click.
  EXPECT_EQ(Touch({{Began, on}, {Moved, other}, {Moved, other}, {Ended, other}}), "down exit up ");
  EXPECT_EQ(Touch({{Began, on}, {Cancelled, on}}), "down up ");
  EXPECT_EQ(Touch({{Began, {500, 500}}, {Moved, on}, {Ended, on}}), "");
}

TEST_F(PointerTest, GroupsAndCanvasesDecideWhatATouchReaches) {
  const Vec2 on{100, 100};
  Node& panel = canvas->AddChild("Panel");
  auto& group = panel.Add<CanvasGroup>();
  AddButton(panel, on);

  group.isInteractable = false;
  // A group that is not interactable still stops the touch: the button hears nothing, but the
  // touch counts as over the interface until blocksRaycasts is off too.
  EXPECT_EQ(Click(on), "");
  EXPECT_TRUE(WasOverInterface());

  group.blocksRaycasts = false;
  Click(on);
  EXPECT_FALSE(WasOverInterface());

  group.Remove();
  panel.Add<Canvas>("Default", 1);
  // A nested canvas needs a raycaster of its own before its buttons can be reached.
  EXPECT_EQ(Click(on), "");
  panel.Add<GraphicRaycaster>();
  EXPECT_EQ(Click(on), "down up click ");
}

TEST_F(PointerTest, AButtonMayGoAwayOrThrowUnderTheFinger) {
  const Vec2 on{100, 100};
  Node& doomed = AddButton(*canvas, on);
  // The node is gone before the recorder's turn, so no click is recorded.
  doomed.Get<Button>()->AddListener([&] { doomed.Destroy(); });
  EXPECT_EQ(Click(on), "down up ");

  Node& held = AddButton(*canvas, on);
  Touch({{Began, on}});
  held.Destroy();
  Frames();
  Node& hidden = AddButton(*canvas, on);
  // The new button in the same place does not inherit the press of the destroyed one: the move and
  // release are lost on it, and only the fresh touch counts.
  EXPECT_EQ(Touch({{Moved, on}, {Ended, on}, {Began, on}}), "down ");
  // A pressed button that is hidden still gets its up, but no click.
  hidden.SetActive(false);
  EXPECT_EQ(Touch({{Ended, on}}), "up ");

  AddButton(*canvas, on).Get<Button>()->AddListener([] { throw std::runtime_error("broken"); });
  EXPECT_EQ(Click(on), "down up click ");
  EXPECT_TRUE(TakeError("broken"));
}

TEST_F(PointerTest, ATapInTheSameInstantMeetsWhatTheFirstOneLeft) {
  const Vec2 on{100, 100};
  const std::vector<std::function<void(Node&, Node&)>> firstClicks = {
      // As a pop-up does when it closes.
      [](Node& panel, Node&) { panel.Get<CanvasGroup>()->isInteractable = false; },
      [](Node&, Node& button) { button.Get<CanvasGroup>()->isInteractable = false; },
      [](Node&, Node& button) { button.SetActive(false); },
  };
  for (std::size_t i = 0; i < firstClicks.size(); ++i) {
    SCOPED_TRACE(i);
    // The panel listens too, so that a touch the button no longer takes shows if it goes on up.
    Node& panel = canvas->AddChild("Panel");
    panel.Add<CanvasGroup>();
    panel.Add<Recorder>(calls);
    Node& button = AddButton(panel, on);
    button.Add<CanvasGroup>();
    button.Get<Button>()->AddListener([&, i] { firstClicks[i](panel, button); });

    // No frame runs between these two. The expected calls are those of one click, so the second
    // tap must already meet what the first listener changed.
    host.Send(TouchEvent{Began, on});
    host.Send(TouchEvent{Ended, on});
    EXPECT_EQ(Click(on), "down up click ");
    panel.Destroy();
  }
}

// Ten rows of 100 in a viewport from y = 300 to 700.
class ListTest : public PointerTest {
 protected:
  ListTest() {
    viewport.Add<Clip>();
    viewport.Add<ScrollView>().content = &content;
    // Hung from the top edge, the content is at 0 when the list shows its start, and its y grows
    // as the list scrolls on.
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    for (int i = 0; i < 10; ++i) AddButton(content, {0, 0});
    content.Add<GridLayout>().fitsHeight = true;
    Frames();
  }

  Node& viewport = Box(*canvas, {100, 500}, {200, 400});
  Node& content = viewport.AddChild("Content");
};

TEST_F(ListTest, ADragCancelsTheClickAndCoastsOn) {
  EXPECT_EQ(Touch({{Began, {100, 350}}, {Moved, {100, 355}}, {Ended, {100, 355}}}),
            "down up click ");
  EXPECT_EQ(content.position.y, 0);

  // A move of 5 above still left a click, but 20 makes a drag: the press ends at once with an up,
  // and the later release reports nothing.
  EXPECT_EQ(Touch({{Began, {100, 350}}, {Moved, {100, 370}}, {Moved, {100, 390}}}), "down up ");
  EXPECT_NEAR(content.position.y, 40, 0.01f);
  EXPECT_EQ(Touch({{Ended, {100, 390}}}), "");
  Seconds(0.2f);
  EXPECT_GT(content.position.y, 100);

  // Setting the position from outside ends the coasting, so it must stay exactly here.
  content.position.y = 250;
  Seconds(1);
  EXPECT_EQ(content.position.y, 250);
}

TEST_F(ListTest, TheEndsAreElasticAndTheWheelStopsAtThem) {
  Touch({{Began, {100, 650}}, {Moved, {100, 450}}});
  // Pulled 200 past its start, the content follows only part of the way and springs back to 0 when
  // let go.
  EXPECT_LT(content.position.y, -20);
  EXPECT_GT(content.position.y, -150);
  Touch({{Ended, {100, 450}}});
  Seconds(1);
  EXPECT_EQ(content.position.y, 0);

  host.Send(WheelEvent{{100, 500}, -50});
  Frames();
  // 1000 of rows less the 400 of the viewport.
  EXPECT_EQ(content.position.y, 600);
}

TEST_F(ListTest, RowsCloseUpAndAreTouchedOnlyInsideTheViewport) {
  content.Children()[0]->SetActive(false);
  Frames();
  EXPECT_EQ(content.size.y, 900);
  EXPECT_EQ(RunLocal<PointerRouter>().Raycast({100, 690}), content.Children()[1].get());
  // A row does lie at 290, but the viewport ends at 300 and clips it.
  EXPECT_EQ(RunLocal<PointerRouter>().Raycast({100, 290}), nullptr);
}

TEST_F(PointerTest, AScreenCanvasCarriesItsAnchorsToAnyShapeOfScreen) {
  host.device.screenSize = {1536, 2048};
  camera->size = 6;
  Node& screen = Scene().AddChild("Screen");
  screen.Add<ScreenCanvas>("Default").camera = camera;
  screen.Add<GraphicRaycaster>();
  Node& corner = AddButton(screen, {-50, -50});
  corner.anchorMin = corner.anchorMax = {1, 1};
  Frames();

  // The height is 1200, and the width follows the screen: 1200 * 1536 / 2048 = 900.
  EXPECT_TRUE(Spans(screen.LocalRect(), {-450, -600}, {450, 600}, 0.01f));
  EXPECT_EQ(Click({1530, 2040}), "down up click ");
}

}  // namespace
}  // namespace test
