#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace engine {

class Node;
struct NodeTraits;

// A piece of behaviour or of looks on a node.
class Component : public Object {
 public:
  // Not yet there in the constructor.
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);

  // Between OnEnable and OnDisable: created, enabled, and on a node that is active in the scene.
  bool IsLive() const { return _isLive; }

  // Shorthand for switching the whole node.
  void SetActive(bool isActive) const;

  // Takes the component off its node. Refs turn null at once; the memory goes at the frame's end.
  void Remove();

 protected:
  // Once, when the scene or the template's instance is complete, also on a hidden node. Children
  // are created before their parent.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}

  // The calls of a frame, in order, while live. One that is not overridden is not called again.
  virtual void Update() { _unusedPhases |= kUpdate; }
  virtual void Animate() { _unusedPhases |= kAnimate; }
  virtual void LateUpdate() { _unusedPhases |= kLateUpdate; }

  virtual void OnDisable() {}
  // The node has gone back to the pool: undo what this use changed.
  virtual void OnReset() {}
  virtual void OnDestroy() {}

  // These two also reach hidden components.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  // While live: what it adds to the way its node is drawn and touched.
  virtual void Describe(NodeTraits& /*traits*/) {}

 private:
  friend class Node;
  friend class SceneWalk;
  friend class Stage;

  enum Phase : std::uint8_t { kStart = 1, kUpdate = 2, kAnimate = 4, kLateUpdate = 8 };

  void Create();
  void RefreshLive();
  void End();

  Node* _node = nullptr;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isEnded = false;
  std::uint8_t _unusedPhases = 0;
  std::uint8_t _listedPhases = 0;
};

}  // namespace engine
