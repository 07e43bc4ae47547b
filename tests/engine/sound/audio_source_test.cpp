/*
 * Plays clips on a loopback output and compares the recorded samples with the clip itself, or
 * follows the playing state where there is no output. Record and Seconds both move playback on, so
 * the order of these calls fixes which part of a clip is heard.
 */
#include "engine/sound/audio_source.h"

#include "support/loopback_test.h"

namespace engine {
namespace {

using AudioSourceTest = test::LoopbackTest;

TEST_F(AudioSourceTest, MusicStreamsRoundItsLoopSampleForSampleAndWithoutAClick) {
  for (const char* name : {"music_calm", "music_fever"}) {
    SCOPED_TRACE(name);
    const AudioClip& clip = *LoadClip(name);
    // A whole second, so that start times the sample rate is a whole number. A clip of 60.5 s
    // would start at 59, loop after 1.5 s and stand at 2.5 s once 4 s are recorded.
    const float start = std::floor(clip.Length()) - 1;
    AudioSource source;
    source.loops = true;
    source.Play(clip, start);

    const Samples heard = Record(4);
    Samples error = Excerpt(clip, start, heard.size());
    std::transform(error.begin(), error.end(), heard.begin(), error.begin(), std::minus());
    EXPECT_LT(Peak(error), 0.001f);
    EXPECT_NEAR(source.Position(), start + 4 - clip.Length(), 0.001f);

    // The samples of two channels alternate, hence the times 2 here and the step of 2 back to the
    // same channel's sample before the seam.
    const size_t seam = (OggFile(clip.Path()).FrameCount() -
                         static_cast<size_t>(start) * SoundDevice::kLoopbackRate) *
                        2;
    EXPECT_NEAR(heard[seam], heard[seam - 2], 0.02f);
    source.Stop();
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(AudioSourceTest, MusicGoesOnAfterAFrameLongerThanItsBuffers) {
  AudioSource source;
  source.Play(*LoadClip("music_calm"));
  app->Sound().Update(5);
  EXPECT_GT(Peak(Record(0.5f)), 0.01f);
}

TEST_F(AudioSourceTest, PausingTheSourceOrTheGameHoldsThePlace) {
  const AudioClip& clip = *LoadClip("revive");
  AudioSource source;
  source.Play(clip);
  Seconds(0.5f);

  source.Pause();
  EXPECT_TRUE(FallsSilent());
  source.Resume();
  app->Sound().SetPaused(true);
  Seconds(5);
  app->Sound().SetPaused(false);

  // Half a second was played before the two pauses, so the recording must match the clip from 0.5
  // s on at full gain.
  EXPECT_NEAR(GainOf(Record(0.5f), clip, 0.5), 1, 0.05);
}

TEST_F(AudioSourceTest, KeepsTheSameTimeWithoutAnOutput) {
  for (const SoundOutput output : {SoundOutput::Loopback, SoundOutput::None}) {
    host.device.soundOutput = output;
    StartRun();
    const AudioClip& clip = *LoadClip("revive");
    AudioSource source;
    source.pitch = 2;
    source.Play(clip);
    // At double pitch the clip lasts half its length, and the two looks fall 0.05 s before and
    // after its end.
    Seconds(clip.Length() / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(source.IsStopped());
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(AudioSourceTest, AMissingFileIsReportedOnceAndGivesNoClip) {
  EXPECT_EQ(LoadClip("bark"), nullptr);
  EXPECT_TRUE(TakeError("bark.ogg"));
  EXPECT_EQ(LoadClip("bark"), nullptr);
}

}  // namespace
}  // namespace engine
