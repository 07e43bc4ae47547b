/*
 * Drops, throws and hides balls above a wide ground box whose top lies at y 0, then picks
 * colliders by point. An impulse becomes speed at once and shows in the node's position as frames
 * go by, while landing calls onCollision. A ball at rest has its node at y 0.5.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/static_box.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PhysicsTest : public test::EngineTest {
 protected:
  PhysicsTest() { Scene().AddChild("Ground", {0, -1}).Add<StaticBox>(Vec2{100, 2}); }

  RigidBody& Ball(Vec2 position) { return Scene().AddChild("Ball", position).Add<RigidBody>(); }
};

TEST_F(PhysicsTest, ThrownBallsPassThroughEachOtherAndComeToRestOnTheGround) {
  RigidBody& below = Ball({0, 1});
  RigidBody& thrown = Ball({0, 2});
  int collisions = 0;
  // The mass must be set before the impulse, as 8 / 2 gives the speed of 4.
  thrown.mass = 2;
  thrown.onCollision = [&] { ++collisions; };
  thrown.AddImpulse({0, 8});
  EXPECT_NEAR(thrown.Speed(), 4, 1e-4);

  Seconds(3);
  EXPECT_EQ(collisions, 1);
  EXPECT_LT(thrown.Speed(), 0.01);
  EXPECT_NEAR(thrown.GetNode().position.y, 0.5, 0.02);
  EXPECT_NEAR(below.GetNode().position.y, 0.5, 0.02);
}

TEST_F(PhysicsTest, ANodeMovesEvenlyBetweenSteps) {
  RigidBody& ball = Ball({0, 5});
  ball.gravityScale = 0;
  ball.AddImpulse({6, 0});
  Frames(2);
  // At 6 units a second, a frame of a sixtieth moves the node by 0.1. A physics step of 0.02 s
  // moves the body by 0.12, so without blending some frames would show a full jump and others
  // none.
  for (int frame = 0; frame < 20; ++frame) {
    const float before = ball.GetNode().position.x;
    Frames();
    EXPECT_NEAR(ball.GetNode().position.x - before, 0.1, 1e-3);
  }
}

TEST_F(PhysicsTest, AHiddenOrTeleportedBallStartsAfreshFromRest) {
  RigidBody& ball = Ball({0, 50});
  ball.AddImpulse({5, 0});
  ball.SetActive(false);
  Seconds(1);
  ball.SetActive(true);
  Seconds(1);
  EXPECT_EQ(ball.GetNode().position.x, 0);
  // One second of gravity, not two: the time spent hidden adds no speed.
  EXPECT_NEAR(ball.Speed(), 9.81, 0.25);
  ball.Teleport({3, 9});
  EXPECT_EQ(ball.Speed(), 0);
  Frames(2);
  EXPECT_LT(glm::distance(ball.GetNode().position, Vec2(3, 9)), 0.02);
}

TEST_F(PhysicsTest, ACollisionHandlerMayDestroyBallsAndThrow) {
  RigidBody* balls[] = {&Ball({0, 1}), &Ball({5, 1})};
  int calls = 0;
  for (RigidBody* ball : balls) {
    // Both balls land in the same step. The first handler destroys both, so the second call must
    // not come, and what it throws is logged instead of leaving the frame.
    ball->onCollision = [&] {
      ++calls;
      for (RigidBody* each : balls) each->GetNode().Destroy();
      throw std::runtime_error("ouch");
    };
  }
  Seconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(TakeError("ouch"));
}

TEST_F(PhysicsTest, PickGoesByLayerThenPriorityThenDistance) {
  Node& field = Scene().AddChild("Field");
  field.layer = "Entity";
  auto& left = field.AddChild("Left", {-1, 0}).Add<Collider>(Vec2{4, 4});
  auto& right = field.AddChild("Right").Add<Collider>(Vec2{4, 4}, Vec2{1, 0});
  // Left spans x -3 to 1 and right, shifted by its offset, -1 to 3. At 0.2 both are hit and
  // right's centre is nearer, 0.8 against 1.2, while 3.5 is outside both.
  const auto pick = [](float x) { return PhysicsWorld::Current().Pick({x, 0}, "Entity"); };

  EXPECT_EQ(pick(0.2f), &right.GetNode());
  EXPECT_EQ(pick(3.5f), nullptr);
  EXPECT_EQ(PhysicsWorld::Current().Pick({0, 0}, "Other"), nullptr);
  left.priority = 1;
  EXPECT_EQ(pick(0.2f), &left.GetNode());
  left.GetNode().scale = Vec2{0};
  right.SetActive(false);
  EXPECT_EQ(pick(-1), nullptr);
}

}  // namespace
}  // namespace engine
