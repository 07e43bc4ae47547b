#pragma once

#include "engine/core/math.h"

namespace engine {

// Mix-ins for components, to be inherited publicly. A touch goes to all the live ones on the node
// it hits, or else on the nearest ancestor that has any.

class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // Ends every press: on release anywhere, on cancel, and when a list takes the finger over.
  virtual void OnPointerUp() {}
  // The finger has slid off while still down.
  virtual void OnPointerExit() {}
  // After OnPointerUp, if press and release were both on this node.
  virtual void OnClick() {}

 protected:
  ~PointerHandler() = default;
};

// A drag cancels the press of a PointerHandler on another node, but not on its own.
class DragHandler {
 public:
  // The finger has come down, and may or may not go on to drag.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(Vec2 /*screenPoint*/) {}
  virtual void OnDrag(Vec2 /*screenPoint*/) {}
  virtual void OnEndDrag() {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
