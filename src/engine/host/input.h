#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace engine {

struct Touch {
  TouchPhase phase;
  Vec2 position;
  // An interface element lay under it when it happened.
  bool isOverInterface = false;
};

// What the player did in this frame.
class Input {
 public:
  static Input& Current() { return RunLocal<Input>(); }

  // In order. A frame may hold several whole taps; a resting finger gives one Stationary.
  const std::vector<Touch>& Touches() const { return _touches; }
  bool WentDown(Key key) const { return _wentDown.contains(key); }
  // Also true for a key that went down and up within the frame.
  bool IsHeld(Key key) const { return _held.contains(key) || WentDown(key); }
  const std::string& TypedText() const { return _typed; }

 private:
  friend class App;

  void BeginFrame();
  void Record(Touch touch);
  void Record(const KeyEvent& event);
  void EndEvents();

  std::vector<Touch> _touches;
  std::optional<Touch> _finger;
  std::set<Key> _wentDown;
  std::set<Key> _held;
  std::string _typed;
};

}  // namespace engine
