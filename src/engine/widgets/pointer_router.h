#pragma once

#include <optional>
#include <vector>

#include "engine/core/run.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"

namespace engine {

// Hands the finger and the wheel to the interface. There is one: RunLocal<PointerRouter>().
class PointerRouter {
 public:
  // Whether the touch was over the interface.
  bool Route(const TouchEvent& event);
  void Route(const WheelEvent& event);

  // The nearest raycast target under the point, or null.
  Node* Raycast(Vec2 screenPoint);

 private:
  // Components of one node. Any call to one of them may destroy the rest.
  using Handlers = std::vector<Ref<Component>>;

  void Press(Node* target, Vec2 screenPoint);
  void Move(Node* target, Vec2 screenPoint);
  void Release(Node* target);
  bool IsPressed(Node* target) const;

  Handlers _pressed;
  Handlers _grabbed;
  Vec2 _pressPoint{0};
  bool _isInside = false;
  bool _isDragging = false;
};

}  // namespace engine
