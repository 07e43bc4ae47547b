/*
 * Draws small scenes into a picture and reads back pixels, the bounds of a colour and draw counts.
 * A change needs a Draw before its pixels can be checked, and touches are matched against the last
 * picture too, so one sorting order serves both sight and input. Nodes on the canvas are placed in
 * pixels, while Scene nodes use units of 100 pixels.
 */
#include "engine/render/renderer.h"

#include "engine/core/errors.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_handler.h"
#include "engine/widgets/pointer_router.h"
#include "support/picture_test.h"

namespace test {
namespace {

using namespace engine;

class RendererTest : public PictureTest {
 protected:
  // A square of 100 pixels: at the default centre it covers 50 to 150 both ways, so patches left
  // there overlap fully.
  static Node& Patch(Node& parent, Color color, Vec2 center = {100, 100}) {
    Node& node = Box(parent, center, {100, 100});
    Image& image = node.Add<Image>(&LoadSprite("white"));
    image.color = color;
    image.raycastTarget = true;
    return node;
  }

  static const RenderStats& Stats() { return RunLocal<Renderer>().Stats(); }
};

TEST_F(RendererTest, PlacesATrimmedSpriteByItsPivot) {
  auto& sprite = Scene().AddChild("Sprite", {1, 2}).Add<SpriteRenderer>(&LoadSprite("trimmed"));
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kRed), {104, 184}, {112, 192}));

  // The pivot is at x 100, so mirroring takes the span 104 to 112 over to 88 to 96.
  sprite.flipX = true;
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kRed), {88, 184}, {96, 192}));
}

TEST_F(RendererTest, WhatIsSeenOnTopIsWhatIsTouched) {
  SetSortingLayers({"Back", "Default", "Front"});
  Node& red = Patch(*canvas, kRed);
  Node& green = Patch(*canvas, kGreen);
  const auto expectOnTop = [&](Node& node) {
    Draw();
    EXPECT_EQ(At(100, 100), node.Get<Image>()->color);
    EXPECT_EQ(RunLocal<PointerRouter>().Raycast({100, 100}), &node);
  };
  expectOnTop(green);

  SortingGroup& group = red.Add<SortingGroup>("Default", 1);
  expectOnTop(red);
  // The layer outranks the order: with order 1 still set, Back puts red underneath.
  group.sortingLayer = "Back";
  expectOnTop(green);

  Camera& overlay = camera->GetNode().Add<Camera>();
  overlay.layers = {"Overlay"};
  overlay.depth = 1;
  red.layer = "Overlay";
  expectOnTop(red);
  overlay.SetEnabled(false);
  expectOnTop(green);
}

// A finger lands on what the player sees, so a button that moves as it is pressed still gets its
// click. Once the stage has moved on from the picture, touches follow the stage.
TEST_F(RendererTest, TouchesMeetThePictureUntilTheStageMovesOn) {
  struct Skittish : Component, PointerHandler {
    void OnPointerDown() override { GetNode().position.x += 200; }
    void OnClick() override { ++clicks; }
    int clicks = 0;
  };
  Node& button = Patch(*canvas, kRed);
  const auto& skittish = button.Add<Skittish>();
  Draw();
  // The press moves the button to 300, but the release at 100 still meets it in the drawn picture.
  Tap({100, 100});
  EXPECT_EQ(skittish.clicks, 1);

  host.surface = nullptr;
  button.position.x = 500;
  Frames();
  Tap({500, 100});
  EXPECT_EQ(skittish.clicks, 2);
}

TEST_F(RendererTest, ALiftedGroupStillInheritsClipAndAlpha) {
  Patch(*canvas, kBlue, {140, 100});
  Node& window = Box(*canvas, {100, 100}, {40, 60});
  window.Add<Clip>();
  auto& group = window.Add<CanvasGroup>();
  // Red reaches from 50 to 150, but the window cuts it to 80 to 120 across and 70 to 130 in y, and
  // its own sorting group must not lift it out of that cut. Blue starts at x 90, so at 110 it
  // shows through once red is half transparent.
  Patch(window, kRed, {0, 0}).Add<SortingGroup>("Default", 1);
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kRed), {80, 70}, {120, 130}));

  group.alpha = 0.5f;
  Draw();
  EXPECT_NEAR(At(110, 100).r, 0.5f, 0.01f);
  EXPECT_NEAR(At(110, 100).b, 0.5f, 0.01f);
}

TEST_F(RendererTest, BatchesWhatIsSeenAndDropsTheRest) {
  for (int i = 0; i < 50; ++i) Patch(*canvas, kRed);
  // None of these four makes a quad: one is off the picture, one fully transparent, one hidden and
  // one scaled to nothing. The fifty before them share one sprite and colour, and go out in one
  // draw call.
  Patch(*canvas, kRed, {-200, 100});
  Patch(*canvas, kRed.WithAlpha(0));
  Patch(*canvas, kRed).SetActive(false);
  Patch(*canvas, kRed).scale = Vec2{0};
  Draw();
  EXPECT_EQ(Stats().quads, 50);
  EXPECT_EQ(Stats().drawCalls, 1);
}

// What is off the picture is cut away before drawing, which must not change a pixel of the rest.
TEST_F(RendererTest, ASpriteOverTheEdgeIsDrawnAsIfWhole) {
  Node& sprite = Scene().AddChild("Sprite", {2.5f, 6});
  sprite.rotation = 30;
  sprite.scale = Vec2{5};
  sprite.Add<SpriteRenderer>(&LoadSprite("trimmed"));
  Draw();
  const Snapshot inside = picture;
  constexpr int kShift = 300;
  sprite.position.x -= kShift / kPixelsPerUnit;
  Draw();

  int inked = 0;
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    // Stops kShift short of the right edge, so that x + kShift stays inside the picture.
    for (int x = 0; x < picture.width - kShift; ++x) {
      const Color cut = At(x, y);
      const Color whole = inside.At(x + kShift, y);
      inked += cut != Color::Rgb(0);
      const float most = std::max(
          {std::abs(cut.r - whole.r), std::abs(cut.g - whole.g), std::abs(cut.b - whole.b)});
      differing += most > 1.5f / 255;
    }
  }
  // Equal pixels prove nothing if little was drawn or nothing was cut, so there must be enough ink
  // and it must touch the left edge.
  EXPECT_GT(inked, 1000);
  EXPECT_LT(InkBounds(kRed).min.x, 1);
  EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, ATrailFollowsItsNodeAndFadesAway) {
  Node& comet = Scene().AddChild("Comet", {1, 1});
  comet.Add<TrailRenderer>().color = kGreen;
  for (int i = 0; i < 10; ++i) {
    comet.position.x += 0.2f;
    Draw();
  }
  // The comet runs from x 100 to 300 in ten frames, so the trail at 280 is newer and brighter than
  // at 180, and 20 pixels off its line it is dimmer still.
  EXPECT_GT(At(280, 100).g, At(180, 100).g);
  EXPECT_GT(At(180, 100).g, At(180, 120).g);

  Seconds(1);
  EXPECT_EQ(Stats().quads, 0);
}

TEST_F(RendererTest, ACaptureReportsWhetherItWasWritten) {
  std::vector<bool> results;
  const std::filesystem::path file = host.device.dataFolder / "shot.png";
  // The second path treats the first file as a folder, so writing it must fail.
  for (const auto& path : {file, file / "impossible.png"}) {
    RunLocal<Renderer>().Capture(path, [&](bool isWritten) { results.push_back(isWritten); });
  }
  Draw();
  Draw();
  EXPECT_EQ(results, (std::vector{true, false}));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(RendererTest, ADamagedAtlasIsFatalButAnUnknownSpriteIsNot) {
  EXPECT_EQ(FindSprite("nothing"), nullptr);
  EXPECT_THROW(LoadSprite("nothing"), std::runtime_error);

  for (const char* name : {"atlas.png", "atlas.json"}) {
    std::ofstream(host.device.assetFolder / name) << "{";
  }
  // The atlas in use was loaded from sound files, so a new run is started to meet the damaged
  // ones.
  StartRun();
  EXPECT_THROW(FindSprite("white"), FatalError);
  EXPECT_THROW(Draw(), FatalError);
}

}  // namespace
}  // namespace test
