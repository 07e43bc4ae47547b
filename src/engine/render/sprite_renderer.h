#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace engine {

// A sprite at its natural size, with its pivot on the node.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr) : sprite(sprite) {}

  // Null draws nothing.
  const Sprite* sprite;
  bool flipX = false;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
