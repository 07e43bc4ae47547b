/*
 * Ties a node to a Box2D circle that is made when first needed and thrown away on disabling or
 * teleporting. BeforeStep saves the body's position, the world steps, and Interpolate places the
 * node between the saved and the new position.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Members of one negative group never touch each other.
constexpr std::int16_t kBallGroup = -1;

Vec2 PositionOf(const b2Body& body) { return {body.GetPosition().x, body.GetPosition().y}; }

}  // namespace

void RigidBody::Teleport(Vec2 world) {
  // If the body stayed, the next Interpolate could pull the node back. A new one starts from the
  // node's new place.
  DropBody();
  GetNode().SetWorldPosition(world);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  // Body() makes the ball if need be, so an impulse given before the first step still counts.
  if (IsLive()) Body().ApplyLinearImpulseToCenter({impulse.x, impulse.y}, /*wake=*/true);
}

float RigidBody::Speed() const { return _body ? _body->GetLinearVelocity().Length() : 0; }

void RigidBody::OnEnable() { PhysicsWorld::Current()._bodies.push_back(this); }

void RigidBody::OnDisable() {
  DropBody();
  std::erase(PhysicsWorld::Current()._bodies, this);
}

b2Body& RigidBody::Body() {
  if (_body) return *_body;
  // Both ends of the interpolation start equal, so a frame drawn before the first step leaves the
  // node in place.
  _beforeStep = GetNode().WorldPosition();

  b2BodyDef body;
  body.type = b2_dynamicBody;
  body.position = {_beforeStep.x, _beforeStep.y};
  body.fixedRotation = true;
  body.gravityScale = gravityScale;
  body.linearDamping = linearDamping;
  // BeginContact casts this back to a RigidBody.
  body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _body = PhysicsWorld::Current()._world->CreateBody(&body);

  b2CircleShape ball;
  ball.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &ball;
  // Box2D multiplies density by area to get the mass. With radius 0.5 and mass 1 it is 1 / 0.785,
  // about 1.27.
  fixture.density = mass / (kPi * radius * radius);
  fixture.restitution = bounciness;
  // A contact takes the geometric mean of this and the box's 1.
  fixture.friction = friction * friction;
  fixture.filter.groupIndex = kBallGroup;
  _body->CreateFixture(&fixture);
  return *_body;
}

void RigidBody::DropBody() {
  if (_body) PhysicsWorld::Current()._world->DestroyBody(std::exchange(_body, nullptr));
}

// Body() also makes missing bodies here, so each listed one exists when the world steps.
void RigidBody::BeforeStep() { _beforeStep = PositionOf(Body()); }

void RigidBody::Interpolate(float shareOfStep) {
  if (!_body || !_body->IsAwake()) return;
  // Going from x = 2 to x = 3, a share of 0.25 shows the node at 2.25.
  GetNode().SetWorldPosition(Lerp(_beforeStep, PositionOf(*_body), shareOfStep));
}

}  // namespace engine
