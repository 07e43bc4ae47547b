/*
 * Draws one sprite at the node's transform, scaled by the context's pixel size; a flip negates x,
 * which mirrors it about the pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/geometry.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite) return;
  const Vec2 scale = Vec2{flipX ? -1 : 1, 1} * context.pixel;
  context.DrawSprite(*sprite, context.transform * Scaling(scale), color);
}

}  // namespace engine
