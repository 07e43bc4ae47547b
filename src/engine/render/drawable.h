#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_context.h"
#include "engine/render/node_traits.h"
#include "engine/scene/component.h"

namespace engine {

// A component that is seen while it is live. Within a sorting group they draw in tree order.
class Drawable : public Component {
 public:
  // For Draw to apply. At alpha 0, Draw is not called.
  Color color;

  // Must not change the tree.
  virtual void Draw(DrawContext& context) = 0;

 protected:
  void Describe(NodeTraits& traits) override { traits.drawables.push_back(this); }
};

}  // namespace engine
