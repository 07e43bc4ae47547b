/*
 * Runs a fixed step of the Box2D world and finds the collider under a point. Step brings boxes and
 * bodies up to date, simulates, then reports the contacts it gathered, so that callbacks run when
 * the world may change again. Pick does not ask Box2D; it reads the list of live colliders.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/static_box.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

// Holds contacts back, because the world must not change in the middle of a step.
class PhysicsWorld::Contacts : public b2ContactListener {
 public:
  // A StaticBox leaves its body's user pointer at zero, so only balls are noted. A ball that meets
  // two boxes in one step is listed twice.
  void BeginContact(b2Contact* contact) override {
    for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
      auto* body = reinterpret_cast<RigidBody*>(fixture->GetBody()->GetUserData().pointer);
      if (body) _touched.emplace_back(body);
    }
  }

  void Report() {
    // The list is taken out whole first, and each body is tested again, because an earlier
    // callback may have disabled it.
    for (const Ref<RigidBody>& body : std::exchange(_touched, {})) {
      if (body && body->IsLive() && body->onCollision) Guarded(body->onCollision);
    }
  }

 private:
  std::vector<Ref<RigidBody>> _touched;
};

PhysicsWorld::PhysicsWorld()
    : _contacts(std::make_unique<Contacts>()),
      _world(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
  // The world keeps a raw pointer. _contacts is declared before _world and so outlives it.
  _world->SetContactListener(_contacts.get());
}

PhysicsWorld::~PhysicsWorld() = default;

Node* PhysicsWorld::Pick(Vec2 world, std::string_view layer) const {
  const auto rank = [world](const Collider& collider) {
    // Priority is compared first: (1, -5) beats (0, -0.1). The distance is negated so that the
    // nearer ranks higher, and on a full tie the earlier in the list stays.
    return std::pair(collider.priority, -glm::distance(collider.WorldCenter(), world));
  };
  const Collider* best = nullptr;
  for (const Collider* collider : _colliders) {
    if (collider->GetNode().EffectiveLayer() != layer || !collider->Contains(world)) continue;
    if (!best || rank(*collider) > rank(*best)) best = collider;
  }
  return best ? &best->GetNode() : nullptr;
}

void PhysicsWorld::Step() {
  // Boxes do not follow their nodes while there is no body; the next step with one catches them
  // up.
  if (_bodies.empty()) return;
  for (StaticBox* box : _boxes) box->FollowNode();
  for (RigidBody* body : _bodies) body->BeforeStep();
  _world->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  _contacts->Report();
}

void PhysicsWorld::Interpolate(float shareOfStep) {
  for (RigidBody* body : _bodies) body->Interpolate(shareOfStep);
}

}  // namespace engine
