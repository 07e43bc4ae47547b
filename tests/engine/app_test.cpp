/*
 * Sends host lifecycle events to a running app and reads what its probes wrote into the story, one
 * "name.event" word per call. TakeStory empties the story, so each expectation covers what came
 * after the last take.
 */
#include "engine/app.h"

#include "engine/host/input.h"
#include "support/probe_test.h"

namespace engine {
namespace {

using AppTest = test::ProbeTest;

TEST_F(AppTest, APauseReachesHiddenComponentsCancelsTheTouchAndStopsTheClock) {
  AddProbe(Scene(), "hidden").SetActive(false);
  AddProbe(Scene(), "a");
  host.Send(TouchEvent{TouchPhase::Began, {1, 1}});
  Frames();
  TakeStory();

  // The second pause must change nothing: the story holds one pause per probe. After the resume
  // two frames run, but "a" updates once.
  host.Send(LifecycleEvent::Pause);
  host.Send(LifecycleEvent::Pause);
  Frames();
  ASSERT_EQ(Input::Current().Touches().size(), 1u);
  EXPECT_EQ(Input::Current().Touches()[0].phase, TouchPhase::Cancelled);
  const double pausedAt = Time::Now();
  Seconds(1);
  host.Send(LifecycleEvent::Resume);
  Frames();
  EXPECT_EQ(Time::Now(), pausedAt);
  Frames();
  EXPECT_EQ(TakeStory(), "hidden.pause a.pause hidden.resume a.resume a.update a.late ");
}

TEST_F(AppTest, QuitTellsComponentsThenHooksButAKillTellsNeither) {
  AddProbe(Scene(), "a");
  app->AddQuitHook([this] { story += "hook "; });
  TakeStory();
  Quit();
  EXPECT_EQ(TakeStory(), "a.quit hook a.disable a.destroy ");

  StartRun();
  AddProbe(Scene(), "a");
  TakeStory();
  StartRun();
  EXPECT_EQ(TakeStory(), "a.disable a.destroy ");
}

}  // namespace
}  // namespace engine
