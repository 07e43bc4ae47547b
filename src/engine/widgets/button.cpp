#include "engine/widgets/button.h"

#include "engine/render/node_traits.h"

namespace engine {

void Button::OnClick() {
  if (!isInteractable) return;
  // A copy, because a listener may add listeners.
  for (const auto& listener : std::vector(_listeners)) listener();
}

void Button::Describe(NodeTraits& traits) { traits.isRaycastTarget = true; }

}  // namespace engine
