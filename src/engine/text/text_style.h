#pragma once

#include "engine/core/color.h"

namespace engine {

enum class Align { Left, Center, Right };

// Lengths are art pixels.
struct TextStyle {
  float size = 28;
  // How far it may shrink to fit.
  float minSize = 14;
  Align align = Align::Center;
  bool wrap = false;
  float outline = 0;
  Color outlineColor = Color::Rgb(0x35294d);

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
