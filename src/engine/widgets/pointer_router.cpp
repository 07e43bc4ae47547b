#include "engine/widgets/pointer_router.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/render/scene_walk.h"
#include "engine/widgets/pointer_handler.h"

namespace engine {
namespace {

// How far, in screen pixels, a finger may wander and still be tapping.
constexpr float kDragThreshold = 10;

using Handlers = std::vector<Ref<Component>>;

template <class Handler>
Handlers FindHandlers(Node* node) {
  Handlers handlers;
  for (; node && handlers.empty(); node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) {
        handlers.emplace_back(*component);
      }
    }
  }
  return handlers;
}

template <class Handler, class... Args>
void Notify(const Handlers& handlers, void (Handler::*call)(Args...), Args... args) {
  for (const Ref<Component>& component : handlers) {
    if (auto* handler = dynamic_cast<Handler*>(component.Get())) {
      Guarded([&] { (handler->*call)(args...); });
    }
  }
}

Handlers StillLive(Handlers handlers) {
  std::erase_if(handlers,
                [](const Ref<Component>& handler) { return !handler || !handler->IsLive(); });
  return handlers;
}

Node* NodeOf(const Handlers& handlers) {
  for (const Ref<Component>& handler : handlers) {
    if (handler) return &handler->GetNode();
  }
  return nullptr;
}

// The picture says where the finger is, and the tree as it is now whether that takes the touch,
// since an earlier touch of the same instant may have locked or hidden it.
Node* InteractableNode(const PlacedNode* hit) {
  return hit && SceneWalk::IsInteractable(*hit->node) ? hit->node : nullptr;
}

}  // namespace

bool PointerRouter::Route(const TouchEvent& event) {
  // A press whose end never came.
  if (event.phase == TouchPhase::Began) Release(nullptr);

  // The finger touched what the player saw.
  const PlacedNode* hit = RunLocal<SceneWalk>().SeenTargetAt(event.position);
  Node* target = InteractableNode(hit);
  switch (event.phase) {
    case TouchPhase::Began: Press(target, event.position); break;
    case TouchPhase::Moved: Move(target, event.position); break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended: Release(target); break;
    case TouchPhase::Cancelled: Release(nullptr); break;
  }
  return hit != nullptr;
}

void PointerRouter::Route(const WheelEvent& event) {
  Node* target = InteractableNode(RunLocal<SceneWalk>().SeenTargetAt(event.position));
  Notify(FindHandlers<DragHandler>(target), &DragHandler::OnWheel, event.notches);
}

Node* PointerRouter::Raycast(Vec2 screenPoint) {
  const PlacedNode* hit = RunLocal<SceneWalk>().TargetAt(screenPoint);
  return hit ? hit->node : nullptr;
}

void PointerRouter::Press(Node* target, Vec2 screenPoint) {
  _pressed = FindHandlers<PointerHandler>(target);
  _grabbed = FindHandlers<DragHandler>(target);
  _pressPoint = screenPoint;
  _isInside = true;
  Notify(_grabbed, &DragHandler::OnGrab);
  Notify(_pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Node* target, Vec2 screenPoint) {
  const bool wasInside = std::exchange(_isInside, IsPressed(target));
  if (wasInside && !_isInside) Notify(StillLive(_pressed), &PointerHandler::OnPointerExit);

  const Handlers grabbed = StillLive(_grabbed);
  if (grabbed.empty()) return;
  if (_isDragging) return Notify(grabbed, &DragHandler::OnDrag, screenPoint);
  if (glm::distance(screenPoint, _pressPoint) < kDragThreshold) return;

  _isDragging = true;
  if (NodeOf(_pressed) != NodeOf(grabbed)) {
    Notify(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
  }
  Notify(grabbed, &DragHandler::OnBeginDrag, _pressPoint);
  Notify(grabbed, &DragHandler::OnDrag, screenPoint);
}

void PointerRouter::Release(Node* target) {
  const bool isClick = IsPressed(target);
  const Handlers pressed = std::exchange(_pressed, {});
  const Handlers grabbed = std::exchange(_grabbed, {});
  // Also to a handler that was hidden meanwhile, so that none is left thinking it is held.
  Notify(pressed, &PointerHandler::OnPointerUp);
  if (isClick) Notify(StillLive(pressed), &PointerHandler::OnClick);
  if (std::exchange(_isDragging, false)) Notify(grabbed, &DragHandler::OnEndDrag);
}

bool PointerRouter::IsPressed(Node* target) const {
  const Node* pressed = NodeOf(_pressed);
  return pressed && pressed == NodeOf(FindHandlers<PointerHandler>(target));
}

}  // namespace engine
