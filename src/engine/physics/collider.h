#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A box that PhysicsWorld::Pick can hit while it is live. It moves, turns and scales with its node.
class Collider : public Component {
 public:
  explicit Collider(Vec2 size, Vec2 offset = Vec2{0}) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  int priority = 0;

  bool Contains(Vec2 world) const;
  Vec2 WorldCenter() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
