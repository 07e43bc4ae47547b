/*
 * Tests points against a box fixed to a node, and lists the collider in the current PhysicsWorld
 * between OnEnable and OnDisable.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

bool Collider::Contains(Vec2 world) const {
  const Affine transform = GetNode().WorldTransform();
  const Rect box{offset - size * 0.5f, offset + size * 0.5f};
  // The point is taken into the node's space; a collapsed transform has no inverse, so it contains
  // nothing.
  return !transform.IsCollapsed() && box.Contains(transform.Inverse() * world);
}

Vec2 Collider::WorldCenter() const { return GetNode().WorldTransform() * offset; }

void Collider::OnEnable() { PhysicsWorld::Current()._colliders.push_back(this); }

void Collider::OnDisable() { std::erase(PhysicsWorld::Current()._colliders, this); }

}  // namespace engine
