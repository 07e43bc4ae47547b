/*
 * Runs tweens on a pooled node frame by frame and checks where its values stand at chosen moments.
 * The fixture spawns one Mover, whose node the tweens change, and Slide makes its moves linear so
 * that expected positions are simple proportions. Tests that await a tween do so through the
 * Mover, which notes when the wait is over.
 */
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kClose = 1e-3f;

struct Mover : Component {
  Task Await(Tween tween, CancellationToken token) {
    co_await tween.Await(token);
    // Reached only when the await returns normally; an exception thrown out of it would leave the
    // flag false.
    hasWaited = true;
  }
  bool hasWaited = false;
};

class TweenTest : public test::EngineTest {
 protected:
  Tween Slide(float x, float seconds) {
    return tween::LocalMoveX(node, x, seconds).Ease(Ease::Linear);
  }

  // These three are initialised in the order they stand in, each from the one before, so they
  // cannot be reordered.
  Template<Mover> movers = [](Node& built) { built.Add<Mover>(); };
  Mover& mover = movers.Spawn(Scene());
  Node& node = mover.GetNode();
};

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsExactly) {
  int completions = 0;
  Slide(10, 1).Delay(0.51f).OnComplete([&] { ++completions; });
  Seconds(0.5f);
  // The delay of 0.51 is still running, so the tween must start from this 4 and not from the value
  // at its creation. By one second it has run for 0.49 of its 1 second.
  node.position.x = 4;
  Seconds(0.5f);
  EXPECT_NEAR(node.position.x, 4 + 6 * 0.49f, kClose);
  Seconds(2);
  EXPECT_EQ(node.position.x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyUnscaledOnesRunWhileTimeStands) {
  Time::SetScale(0);
  Slide(8, 1).LoopForever(LoopType::Yoyo).Unscaled();
  tween::Rotate(node, 90, 1);
  // One second goes out to 8, and 0.75 of the way back leaves 8 - 6 = 2.
  Seconds(1.75f);
  EXPECT_NEAR(node.position.x, 2, kClose);
  EXPECT_EQ(node.rotation, 0);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndCanLoop) {
  tween::Sequence(node)
      .Append(Slide(10, 1))
      .Join(tween::Scale(node, 3, 0.5f))
      .AppendInterval(1)
      .Append(Slide(0, 1))
      .LoopForever();
  Seconds(1.5f);
  EXPECT_EQ(node.position.x, 10);
  EXPECT_EQ(node.scale, Vec2{3});
  // Now at 2.75 seconds: slide 1, pause 1, then 0.75 of the way from 10 to 0. A round lasts 3
  // seconds, so 3.5 is halfway through the first slide again.
  Seconds(1.25f);
  EXPECT_NEAR(node.position.x, 2.5f, kClose);
  Seconds(0.75f);
  EXPECT_NEAR(node.position.x, 5, kClose);
}

TEST_F(TweenTest, EitherTokenKillsAnAwaitedTweenAndTheWaitEndsNormally) {
  for (const bool byAwaiter : {true, false}) {
    CancellationSource own, awaiters;
    node.position.x = 0;
    mover.hasWaited = false;
    mover.Await(Slide(10, 1).Until(own.Token()), awaiters.Token());
    Seconds(0.5f);
    (byAwaiter ? awaiters : own).Cancel();
    Frames(2);
    EXPECT_TRUE(mover.hasWaited);
    EXPECT_NEAR(node.position.x, 5, kClose);
  }
}

TEST_F(TweenTest, ThePoolStopsATweenButCompleteStillTidiesUp) {
  Tween sequence = tween::Sequence(node).Append(Slide(10, 1));
  tween::Rotate(node, 90, 1);
  Despawn(mover);
  // A handle kept after the despawn can still bring its sequence to the end value, while the
  // rotation stays stopped.
  sequence.Complete();
  Seconds(1);
  EXPECT_EQ(node.position.x, 10);
  EXPECT_EQ(node.rotation, 0);
}

TEST_F(TweenTest, OverlappingAndRestartedPunchesLeaveTheScaleAsItWas) {
  tween::PunchScale(node, Vec2{0.5f}, 0.3f).Id("punch");
  for (int tap = 0; tap < 5; ++tap) {
    // A punch that took the scale of another one in mid-swing for its resting value would leave an
    // error behind, growing with each tap.
    tween::Restart("punch");
    tween::PunchScale(node, Vec2{0.2f}, 0.3f);
    Frames(2);
    EXPECT_NE(node.scale.x, 1);
  }
  Seconds(1);
  EXPECT_NEAR(node.scale.x, 1, kClose);
}

TEST_F(TweenTest, APathKeepsItsSpeedAndEndsOnItsLastPoint) {
  // By speed, the 2 means units per second: 6 units take 3 seconds, though the two segments are 1
  // and 5 long.
  const Tween path = tween::Path(node, {{1, 0}, {6, 0}}, 2).SpeedBased().Ease(Ease::Linear);
  Seconds(1.5f);
  EXPECT_NEAR(node.position.x, 3, 0.1f);
  Seconds(2);
  EXPECT_FALSE(path.IsPlaying());
  EXPECT_LT(glm::distance(node.position, Vec2(6, 0)), kClose);
}

TEST_F(TweenTest, ALocalMoveCanGoBySpeed) {
  tween::LocalMove(node, {10, 0}, 5).SpeedBased().Ease(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(node.position.x, 5, kClose);
}

TEST_F(TweenTest, AStepsCallbackCanKillOrRestartItsSequence) {
  for (const auto interrupt : {&Tween::Kill, &Tween::Restart}) {
    int stepsDone = 0;
    int completions = 0;
    Tween sequence = tween::Sequence(node).OnComplete([&] { ++completions; });
    sequence.Append(Slide(1, 0.1f).OnComplete([&] {
      // Interrupts the first time only, or a restart would repeat without end. A restart therefore
      // gives two steps and one completion, a kill one step and none.
      if (++stepsDone == 1) (sequence.*interrupt)();
    }));
    Seconds(1);
    const bool wasRestarted = interrupt == &Tween::Restart;
    EXPECT_EQ(stepsDone, wasRestarted ? 2 : 1);
    EXPECT_EQ(completions, wasRestarted ? 1 : 0);
  }
}

TEST_F(TweenTest, OneThatThrowsIsStoppedAndLetsItsAwaiterGoOn) {
  int calls = 0;
  const auto fail = [&](float) { throw std::runtime_error("ouch " + std::to_string(++calls)); };
  mover.Await(tween::Value(node, 0.0f, 1.0f, 0.1f, fail), {});
  Seconds(1);
  EXPECT_TRUE(TakeError("ouch 1"));
  EXPECT_TRUE(mover.hasWaited);
}

}  // namespace
}  // namespace engine
