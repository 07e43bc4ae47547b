#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

// Ground or a wall for RigidBodies: upright, centred on its node, and sized in world units.
class StaticBox : public Component {
 public:
  explicit StaticBox(Vec2 size) : _size(size) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void FollowNode();

  Vec2 _size;
  // Owned by the world.
  b2Body* _body = nullptr;
};

}  // namespace engine
