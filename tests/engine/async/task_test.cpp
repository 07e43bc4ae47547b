/*
 * Starts coroutines as members of a component and tells when they resume by the letters they add
 * to its story. A task runs at once up to its first unfinished wait, and frames carry it on from
 * there. How it ends, by finishing, cancellation, its owner's end or an error, decides whether a
 * task awaiting it goes on.
 */
#include "engine/async/task.h"

#include "engine/core/errors.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Actor : Component {
  Task Say(char letter, Wait wait) {
    co_await wait;
    story += letter;
  }
  Task SayAfter(char letter, Task other) {
    co_await other;
    story += letter;
  }
  Task CountSteps() {
    while (true) {
      co_await NextPhysicsStep();
      ++steps;
    }
  }
  template <class Error>
  Task Fail() {
    co_await NextFrame();
    throw Error("ouch");
  }

  std::string story;
  int steps = 0;
};

class TaskTest : public test::EngineTest {
 protected:
  Template<Actor> actors = [](Node& node) { node.Add<Actor>(); };
  Actor& actor = actors.Spawn(Scene());
};

TEST_F(TaskTest, EachWaitEndsAtItsPointOfTheFrame) {
  actor.Say('d', Delay(0.5f));
  actor.Say('e', EndOfFrame());
  actor.Say('n', NextFrame());
  actor.Say('u', WaitUntil([] { return true; }));
  actor.CountSteps();
  EXPECT_EQ(actor.story, "u");
  // At half speed the 0.5 s delay takes about 60 frames of a sixtieth of a second, so 'd' is
  // unsaid after 58 and said after 61. Those 61 frames are about 0.51 s of game time, room for 25
  // physics steps of 0.02 s.
  Time::SetScale(0.5f);
  Frames(58);
  EXPECT_EQ(actor.story, "une");
  Frames(3);
  EXPECT_EQ(actor.story, "uned");
  EXPECT_EQ(actor.steps, 25);
}

TEST_F(TaskTest, AChainOfAwaitsUnwindsWithinOneFrame) {
  actor.SayAfter('c', actor.SayAfter('b', actor.Say('a', NextFrame())));
  Frames();
  EXPECT_EQ(actor.story, "abc");
}

TEST_F(TaskTest, CancellationEndsATaskAndItsAwaiterSilently) {
  CancellationSource source;
  const Task awaiter = actor.SayAfter('b', actor.Say('a', Delay(9, source.Token())));
  source.Cancel();
  // A token taken after Cancel is not itself cancelled, so 'c' is still said.
  actor.Say('c', NextFrame(source.Token()));
  Frames();
  EXPECT_TRUE(awaiter.IsDone());
  EXPECT_EQ(actor.story, "c");
}

TEST_F(TaskTest, ATaskEndsWithItsOwnersUseButNotWhenItIsHidden) {
  Actor& pooled = actors.Spawn(Scene());
  Actor& destroyed = actors.Spawn(Scene());
  // The outer task belongs to actor but waits on one of pooled's, so it must end with it and leave
  // 'x' unsaid.
  actor.SayAfter('x', pooled.Say('x', Delay(0.1f)));
  destroyed.CountSteps();
  actor.Say('a', Delay(0.1f));
  Despawn(pooled);
  destroyed.GetNode().Destroy();
  actor.SetActive(false);
  Seconds(1);
  EXPECT_EQ(pooled.story, "");
  EXPECT_EQ(actor.story, "a");
}

TEST_F(TaskTest, AnErrorIsLoggedButAFatalOneEndsTheRun) {
  actor.SayAfter('x', actor.Fail<std::runtime_error>());
  Frames();
  EXPECT_TRUE(TakeError("ouch"));
  EXPECT_EQ(actor.story, "");
  actor.Fail<FatalError>();
  EXPECT_THROW(Frames(), FatalError);
}

}  // namespace
}  // namespace engine
