#pragma once

#include "engine/render/node_traits.h"
#include "engine/scene/component.h"

namespace engine {

// Fades or locks its whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False: touches pass through.
  bool blocksRaycasts = true;
  // False: touches are swallowed, but no handler runs.
  bool isInteractable = true;

 protected:
  void Describe(NodeTraits& traits) override {
    traits.alpha *= alpha;
    traits.blocksRaycasts &= blocksRaycasts;
    traits.isInteractable &= isInteractable;
  }
};

}  // namespace engine
