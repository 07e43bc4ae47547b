/*
 * Gathers the input of a frame: BeginFrame empties the lists, the Record calls fill them and
 * EndEvents closes it, while _finger and _held carry over to the next.
 */
#include "engine/host/input.h"

namespace engine {

void Input::BeginFrame() {
  _touches.clear();
  _wentDown.clear();
  _typed.clear();
}

void Input::Record(Touch touch) {
  _touches.push_back(touch);
  const bool isLifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  _finger = isLifted ? std::nullopt : std::optional(touch);
}

void Input::Record(const KeyEvent& event) {
  if (!event.isDown) {
    _held.erase(event.key);
  } else if (_held.insert(event.key).second) {
    _wentDown.insert(event.key);
  }
}

void Input::EndEvents() {
  // A finger that already has a touch in this frame gets no Stationary.
  if (!_finger || !_touches.empty()) return;
  _touches.push_back({TouchPhase::Stationary, _finger->position, _finger->isOverInterface});
}

}  // namespace engine
