/*
 * Keeps a static Box2D body for as long as the component is live. It is placed on enabling and
 * follows its node before each step that the world runs.
 */
#include "engine/physics/static_box.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

void StaticBox::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  const b2BodyDef body;
  _body = world._world->CreateBody(&body);
  FollowNode();

  b2PolygonShape box;
  // SetAsBox takes half extents: a size of 4 by 2 gives 2 and 1.
  box.SetAsBox(_size.x / 2, _size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  // The ball's friction is squared, so a contact gets sqrt(0.16 * 1) = 0.4 back.
  fixture.friction = 1;
  _body->CreateFixture(&fixture);
  world._boxes.push_back(this);
}

void StaticBox::OnDisable() {
  PhysicsWorld& world = PhysicsWorld::Current();
  world._world->DestroyBody(std::exchange(_body, nullptr));
  std::erase(world._boxes, this);
}

void StaticBox::FollowNode() {
  const Vec2 world = GetNode().WorldPosition();
  const b2Vec2 position{world.x, world.y};
  // A box that has not moved is left alone, and the angle stays 0 however the node is turned.
  if (position != _body->GetPosition()) _body->SetTransform(position, 0);
}

}  // namespace engine
