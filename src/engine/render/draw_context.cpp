/*
 * Turns sprites, stretched parts of sprites and plain quads into textured quads for the Painter.
 * Each call carries its points through to picture pixels and fades its colours by the context's
 * alpha.
 */
#include "engine/render/draw_context.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"

namespace engine {

void DrawContext::DrawSprite(const Sprite& sprite, const Affine& spriteToWorld, Color color) {
  const Affine toPicture = worldToPicture * spriteToWorld;
  if (!sprite.hull) {
    // Replace overwrites what lies beneath, so both the sprite and the faded colour must be fully
    // opaque.
    const bool isOpaque = sprite.isOpaque && Faded(color).a >= 1;
    return painter.AddRect(toPicture,
                           {sprite.ink.min - sprite.pivot, sprite.ink.max - sprite.pivot},
                           sprite.texels, Faded(color), isOpaque ? Blend::Replace : Blend::Alpha);
  }
  const auto corner = [&](int i) {
    const Vec2 point = (*sprite.hull)[i];
    // Hull points are counted in the sprite's frame: the position needs the pivot taken off, the
    // texel lookup does not.
    return Corner{toPicture * (point - sprite.pivot), sprite.TexelAt(point), Faded(color)};
  };
  // The eight hull corners make three quads, which share the edges 0-3 and 4-7.
  painter.AddQuad({corner(0), corner(1), corner(2), corner(3)});
  painter.AddQuad({corner(0), corner(3), corner(4), corner(7)});
  painter.AddQuad({corner(4), corner(5), corner(6), corner(7)});
}

void DrawContext::DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, Color color) {
  // The blank rim of the frame is not in the atlas, so the area gives up as much as the part does.
  const Rect inked = Intersection(part, sprite.ink);
  Rect covered = area;
  for (const int axis : {0, 1}) {
    // The part holds no ink on this axis, so there is nothing to draw.
    if (inked.min[axis] > inked.max[axis]) return;
    // Avoids a division by zero; the area keeps its extent on this axis.
    if (part.Size()[axis] == 0) continue;
    const float stretch = area.Size()[axis] / part.Size()[axis];
    // A part 0..10 over an area 0..20 stretches by 2. Ink from 3 to 9 then covers 6..18.
    covered.min[axis] += (inked.min[axis] - part.min[axis]) * stretch;
    covered.max[axis] += (inked.max[axis] - part.max[axis]) * stretch;
  }
  painter.AddRect(worldToPicture * transform, covered,
                  {sprite.TexelAt(inked.min), sprite.TexelAt(inked.max)}, Faded(color));
}

void DrawContext::DrawQuad(const std::array<Vec2, 4>& world, const std::array<Color, 4>& colors) {
  const auto corner = [&](int i) {
    // The white texel lets plain shapes share the atlas texture, and so a batch, with sprites.
    return Corner{worldToPicture * world[i], painter.WhiteTexel(), Faded(colors[i])};
  };
  painter.AddQuad({corner(0), corner(1), corner(2), corner(3)});
}

}  // namespace engine
