#pragma once

#include <span>

#include "engine/render/draw_context.h"
#include "engine/text/text_layout.h"

namespace engine {

// Laid-out text with all that is needed to draw it.
struct Lettering {
  Typeface& typeface;
  std::span<const PlacedCharacter> characters;
  float size;
  const TextStyle& style;
  Color color;
  // These two may be shorter than needed.
  std::span<const float> characterScales = {};
  std::span<const Sprite* const> inlineSprites = {};

  // Round the centre of the context's rectangle.
  void Draw(DrawContext& context) const;
};

}  // namespace engine
