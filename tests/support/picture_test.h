#pragma once

#include <fstream>
#include <glm/common.hpp>

#include "engine/assets/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/widgets/canvas.h"
#include "support/engine_test.h"

namespace test {

inline constexpr engine::Color kRed = engine::Color::Rgb(0xff0000);
inline constexpr engine::Color kGreen = engine::Color::Rgb(0x00ff00);
inline constexpr engine::Color kBlue = engine::Color::Rgb(0x0000ff);

// A camera and a canvas whose origin is the bottom left of the screen, so that a position on it is
// a screen point. The atlas is its own, and does not change with the game's art.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    engine::Node& eye = Scene().AddChild("Camera", {3.6f, 6.4f});
    camera = &eye.Add<engine::Camera>();
    canvas = &Scene().AddChild("Canvas");
    canvas->scale = engine::Vec2{1 / engine::kPixelsPerUnit};
    canvas->Add<engine::Canvas>("Default");
    canvas->Add<engine::GraphicRaycaster>();
  }

  static engine::Node& Box(engine::Node& parent, engine::Vec2 center, engine::Vec2 size) {
    engine::Node& node = parent.AddChild("Box", center);
    node.size = size;
    return node;
  }

  engine::Camera* camera;
  engine::Node* canvas;
};

class PictureTest : public CanvasTest {
 protected:
  PictureTest() {
    const std::filesystem::path folder = host.device.dataFolder;
    std::filesystem::create_directory_symlink(host.device.assetFolder / "fonts", folder / "fonts");
    WriteAtlas(folder);
    host.device.assetFolder = folder;
  }

  // Runs a frame, which At() and InkBounds() then look at.
  void Draw() {
    host.surface = surface.get();
    Frames();
    picture = surface->Read();
  }

  engine::Color At(int x, int y) const { return picture.At(x, y); }

  // Round all the pixels of exactly that colour.
  engine::Rect InkBounds(engine::Color color) const {
    engine::Rect bounds{engine::Vec2{1e6f}, engine::Vec2{0}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (At(x, y) != color) continue;
        bounds = {glm::min(bounds.min, engine::Vec2{x, y}),
                  glm::max(bounds.max, engine::Vec2{x + 1, y + 1})};
      }
    }
    return bounds;
  }

  std::unique_ptr<engine::Surface> surface = engine::Surface::Offscreen(720, 1280);
  engine::Snapshot picture;

 private:
  // A square of 16 texels, white but for a red top left quarter, with white all round it.
  static void WriteAtlas(const std::filesystem::path& folder) {
    constexpr int kWidth = 4096;
    constexpr int kRows = 18;
    engine::Snapshot page{kWidth, kRows, std::vector<std::uint8_t>(kWidth * kRows * 3, 255)};
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) std::fill_n(&page.bytes[(y * kWidth + x) * 3 + 1], 2, 0);
    }
    page.SavePng(folder / "atlas.png");
    std::ofstream(folder / "atlas.json") << R"({"sprites": {
      "white": {"texels": [32, 1, 8, 8], "size": [8, 8], "ink": [0, 0, 8, 8], "pivot": [4, 4]},
      "trimmed": {"texels": [1, 1, 16, 16], "size": [40, 40], "ink": [4, 8, 16, 16], "pivot": [0, 0]},
      "sliced": {"texels": [1, 1, 16, 16], "size": [16, 16], "ink": [0, 0, 16, 16], "pivot": [8, 8],
                 "slice": [10, 10, 4, 4]}}})";
  }
};

inline testing::AssertionResult Spans(const engine::Rect& rect, engine::Vec2 min, engine::Vec2 max,
                                      float tolerance = 0) {
  if (glm::distance(rect.min, min) <= tolerance && glm::distance(rect.max, max) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it spans " << rect.min.x << "," << rect.min.y << " to "
                                     << rect.max.x << "," << rect.max.y;
}

}  // namespace test
