#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

// A ball that moves its node, never turns it, and collides with StaticBoxes only. Each time it is
// enabled it begins at rest where the node is, with the fields as they are at its first use.
class RigidBody : public Component {
 public:
  // World units, whatever the node's scale.
  float radius = 0.5f;
  float mass = 1;
  float gravityScale = 1;
  float bounciness = 0;
  float friction = 0.4f;
  float linearDamping = 0;
  // Called after the step in which a contact began.
  std::function<void()> onCollision;

  // Also stops it.
  void Teleport(Vec2 world);
  // Ignored while it is not live.
  void AddImpulse(Vec2 impulse);
  float Speed() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  b2Body& Body();
  void DropBody();
  void BeforeStep();
  void Interpolate(float shareOfStep);

  // Owned by the world, and made on first use.
  b2Body* _body = nullptr;
  Vec2 _beforeStep{0};
};

}  // namespace engine
