#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Painter;

// What a Drawable draws with. Every call multiplies its colour's alpha by `alpha`.
struct DrawContext {
  // Node to world.
  Affine transform;
  Rect rect;
  // What the canvas groups above leave.
  float alpha;
  // Local units per art pixel: 0.01 on the field, 1 under a Canvas.
  float pixel;
  Affine worldToPicture;
  Painter& painter;

  // `spriteToWorld` takes art pixels, with y up and the origin at the sprite's pivot.
  void DrawSprite(const Sprite& sprite, const Affine& spriteToWorld, Color color);
  // Stretches `part` of the sprite's frame over `area`, in the node's space.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, Color color);
  // A plain convex shape, its corners given in order round it.
  void DrawQuad(const std::array<Vec2, 4>& world, const std::array<Color, 4>& colors);

  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

}  // namespace engine
