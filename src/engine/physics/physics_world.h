#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/run.h"

class b2World;

namespace engine {

class Collider;
class Node;
class RigidBody;
class StaticBox;

// The run's live bodies and colliders.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  static PhysicsWorld& Current() { return RunLocal<PhysicsWorld>(); }

  // The node on that layer whose Collider holds the point: the highest priority, then the nearest.
  Node* Pick(Vec2 world, std::string_view layer) const;

  // The App's calls. Frames fall between steps, so nodes are shown part of the way through the
  // last.
  void Step();
  void Interpolate(float shareOfStep);

 private:
  friend class Collider;
  friend class RigidBody;
  friend class StaticBox;

  class Contacts;

  std::unique_ptr<Contacts> _contacts;
  std::unique_ptr<b2World> _world;
  std::vector<RigidBody*> _bodies;
  std::vector<StaticBox*> _boxes;
  std::vector<Collider*> _colliders;
};

}  // namespace engine
