#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_handler.h"

namespace engine {

// Scrolls vertically by drag and wheel, with inertia and elastic ends. Its node's rectangle is the
// viewport and a raycast target; add a Clip to hide what lies outside.
class ScrollView : public Component, public DragHandler {
 public:
  // Anchored and pivoted at the top. Its position.y is the offset, 0 at the top, and may be set.
  Node* content = nullptr;

  float MaxOffset() const;

  void OnGrab() override { _velocity = 0; }
  void OnBeginDrag(Vec2 screenPoint) override;
  void OnDrag(Vec2 screenPoint) override;
  void OnEndDrag() override;
  void OnWheel(float notches) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  void Describe(NodeTraits& traits) override;

 private:
  float FingerHeight(Vec2 screenPoint) const;
  float Clamped(float offset) const;
  void Coast(float seconds);

  // While dragged: the offset less the finger's height.
  std::optional<float> _grip;
  float _velocity = 0;
  float _lastOffset = 0;
};

}  // namespace engine
