#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

class Typeface;

// The height of an inline sprite, and of the middle of a capital over the baseline, in ems.
inline constexpr float kInlineSpriteEms = 1.15f;
inline constexpr float kMidlineEms = 0.35f;

struct PlacedCharacter {
  Character character;
  // The start of its baseline.
  Vec2 pen{0};
  float width = 0;
};

// Characters set in a box, in pixels from its centre.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  float size = 0;
  Vec2 extent{0};
  bool overflows = false;
};

// At the greatest size that fits. A side of the box that is 0 sets no limit.
TextLayout LayOutText(std::span<const Character> characters, const TextStyle& style, Vec2 box,
                      Typeface& typeface);

}  // namespace engine
