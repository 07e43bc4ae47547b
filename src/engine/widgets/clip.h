#pragma once

#include "engine/render/node_traits.h"
#include "engine/scene/component.h"

namespace engine {

// Its subtree is seen and touched only within the upright bounds of its node's rectangle.
class Clip : public Component {
 protected:
  void Describe(NodeTraits& traits) override { traits.isClip = true; }
};

}  // namespace engine
