#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

// The parts of a nine-sliced sprite that keep their size, in pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture in the atlas. Lengths are art pixels, with y up from the bottom left of its frame.
// What every drawing reads comes first, so that it shares as few cache lines as it can.
struct Sprite {
  Vec2 size{0};
  Vec2 pivot{0};
  // The part of the frame that is not blank.
  Rect ink = {};
  // The texels at the ink's min and max corners. Rows count downwards, so min.y is the greater.
  Rect texels = {};
  // Nothing shows through anywhere in its ink.
  bool isOpaque = false;
  // The ink without its blank corners: a convex octagon. Only large sprites have one.
  std::optional<std::array<Vec2, 8>> hull = {};
  std::optional<Borders> borders = {};
  std::string address;

  Vec2 TexelAt(Vec2 point) const {
    return texels.min + texels.Size() * (point - ink.min) / ink.Size();
  }
};

}  // namespace engine
