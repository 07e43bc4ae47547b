#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace engine {

// From the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };

// A sprite stretched over its node's rectangle, nine-sliced if it has borders. A sliced one that is
// filled along an axis shortens like a capsule; any other is cut.
class Image : public Drawable {
 public:
  explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}

  // Null draws nothing.
  const Sprite* sprite;
  ImageFill fill = ImageFill::None;
  float fillAmount = 1;
  bool keepAspect = false;
  // Stops touches on the whole rectangle, even when nothing is seen.
  bool raycastTarget = false;

  void Draw(DrawContext& context) override;

 protected:
  void Describe(NodeTraits& traits) override;

 private:
  Vec2 FilledShare() const;
  void DrawSliced(DrawContext& context, const Rect& area) const;
  void DrawRadial(DrawContext& context, const Rect& area) const;
};

}  // namespace engine
