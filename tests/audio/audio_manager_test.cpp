/*
 * Checks music and sound effects by listening: a test plays clips through the manager, lets
 * simulated time pass and measures how loud a clip is in the recorded output. Recording takes time
 * as well, so the waits and the recordings in a test add up to one timeline. The last argument of
 * GainOf is the position in the clip, in seconds, at which the recording should begin, which also
 * reveals a restart or a lost place.
 */
#include "audio/audio_manager.h"

#include "engine/storage/key_value_store.h"
#include "support/loopback_test.h"

namespace audio {
namespace {

using namespace engine;
using enum MusicTransition;

class AudioManagerTest : public test::LoopbackTest {
 protected:
  static AudioManager& Manager() { return *AudioManager::Instance(); }
  static const AudioClip* Calm() { return LoadClip("music_calm"); }
  static const AudioClip* Fever() { return LoadClip("music_fever"); }
  static const AudioClip* Chime() { return LoadClip("revive"); }
  static const AudioClip* Tap() { return LoadClip("tap"); }

  MixerGroup mixer{"Volume"};
};

TEST_F(AudioManagerTest, TheFirstMusicStartsAtOnceAndIsNotRestarted) {
  // With nothing to fade from, the two-second fade is skipped and the full 0.5 is heard from the
  // start.
  Manager().PlayBGM(Calm(), EaseLinearFade, 2, 0.5f);
  EXPECT_NEAR(GainOf(Record(0.5f), *Calm()), 0.5, 0.01);
  // The same clip again changes nothing: it plays on from 0.5 s and keeps its volume, though none
  // is passed here.
  Manager().PlayBGM(Calm());
  EXPECT_NEAR(GainOf(Record(0.5f), *Calm(), 0.5), 0.5, 0.01);

  Manager().StopBGM();
  EXPECT_TRUE(FallsSilent());
  EXPECT_EQ(Manager().CurrentMusicClip(), nullptr);
}

TEST_F(AudioManagerTest, ALinearFadeGoesOutAndThenIn) {
  Manager().PlayBGM(Calm());
  // The 2 seconds count for each direction: out from 0 to 2, in from 2 to 4. The first recording
  // covers 0.9 to 1.1, around half volume, and the second 1.95 to 2.05, around the silent point.
  Manager().PlayBGM(Fever(), EaseLinearFade, 2);
  Seconds(0.9f);
  EXPECT_NEAR(GainOf(Record(0.2f), *Calm(), 0.9), 0.5, 0.05);
  Seconds(0.85f);
  EXPECT_LT(Peak(Record(0.1f)), 0.02f);
  Seconds(1.85f);
  // At 3.9 s the old clip is still the current one; the new one takes its place only when its fade
  // in has ended.
  EXPECT_EQ(Manager().CurrentMusicClip(), Calm());
  Seconds(0.2f);
  EXPECT_EQ(Manager().CurrentMusicClip(), Fever());

  // The new piece began in the frame in which the old one fell silent.
  const Samples heard = Record(0.5f);
  // The start may fall a frame to either side of the 2 s mark, so both positions are tried and the
  // better match counts.
  EXPECT_NEAR(std::max(GainOf(heard, *Fever(), 2.1), GainOf(heard, *Fever(), 2.1 + 1 / 60.0)), 1,
              0.02);
}

TEST_F(AudioManagerTest, ACrossFadeOverlapsRefusesAnotherAndHandsOverInPlace) {
  Manager().PlayBGM(Calm(), EaseSwift, 0, 0.8f);
  Manager().PlayBGM(Fever(), EaseCrossFade, 4);
  Seconds(0.5f);
  // The recording runs from 0.5 to 1.5 s, so its middle is a quarter of the way through the fade:
  // 0.8 * 0.75 = 0.6 for the old piece and 0.8 * 0.25 = 0.2 for the new.
  const Samples early = Record(1);
  EXPECT_NEAR(GainOf(early, *Calm(), 0.5), 0.6, 0.07);
  EXPECT_NEAR(GainOf(early, *Fever(), 0.5), 0.2, 0.07);
  EXPECT_FLOAT_EQ(Manager().MusicVolume(), 0.8f) << "quitting now would save a faded volume";

  // A cross fade asked for during another is dropped with a log entry, and the running one
  // completes.
  Manager().PlayBGM(Chime(), EaseCrossFade, 1);
  EXPECT_TRUE(WasLogged("while one is still active"));
  // Now at 4.5 s, past the end of the fade. Position 4.5 shows that the new piece was not
  // restarted at the handover.
  Seconds(3);
  EXPECT_NEAR(GainOf(Record(0.5f), *Fever(), 4.5), 0.8, 0.01);
  EXPECT_EQ(Manager().CurrentMusicClip(), Fever());
}

TEST_F(AudioManagerTest, AClipHasOneVoiceWhichARepeatOnlyExtends) {
  const Ref<AudioSource> first = Manager().PlayOneShot(Chime(), {.volume = 0.5f});
  Frames(3);
  // Three frames after the start a repeat is refused and returns no source.
  EXPECT_FALSE(Manager().PlayOneShot(Chime()));
  Seconds(0.45f);

  // Half a second in, the repeat returns the source already playing and sets its remaining time
  // back to the clip's whole length. The sound itself goes on from 0.5 s at its first volume.
  EXPECT_EQ(Manager().PlayOneShot(Chime()).Get(), first.Get());
  ASSERT_EQ(Manager().PlayFxList().size(), 1u);
  EXPECT_FLOAT_EQ(Manager().PlayFxList()[0]->Time(), Chime()->Length());
  EXPECT_NEAR(GainOf(Record(0.5f), *Chime(), 0.5), 0.5, 0.01);

  Manager().sfxDuplicateCount = 2;
  EXPECT_NE(Manager().PlayOneShot(Chime()).Get(), first.Get());
  EXPECT_EQ(Manager().PlayFxList().size(), 2u);
}

TEST_F(AudioManagerTest, AShortEffectIsHeardWholeOnASlowMachine) {
  host.frameSeconds = 0.1f;
  Manager().PlayOneShot(Tap());
  EXPECT_NEAR(GainOf(Record(0.1f), *Tap()), 1, 0.01);
}

TEST_F(AudioManagerTest, RepeatsLastTheirTimeAndThenCallBack) {
  int endings = 0;
  Manager().RepeatSfx(Tap(), 3, {.callback = [&] { ++endings; }});
  // At 2.5 lengths the third repeat is still sounding, so nothing has been called. One more length
  // passes the end, and the callback runs once, not once for each repeat.
  EXPECT_NEAR(GainOf(Record(2.5f * Tap()->Length()), *Tap()), 1, 0.01);
  EXPECT_EQ(endings, 0);
  Seconds(Tap()->Length());
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(FallsSilent());

  // A count of -1 repeats until the source is stopped. The callback then starts another effect
  // from inside the manager's own update, so the list of playing effects must bear being changed
  // there.
  const Ref<AudioSource> endless =
      Manager().RepeatSfx(Tap(), -1, {.callback = [&] { Manager().PlayOneShot(Chime()); }});
  Seconds(5);
  EXPECT_FALSE(FallsSilent());
  endless->Stop();
  Frames();
  ASSERT_EQ(Manager().PlayFxList().size(), 1u);
  EXPECT_EQ(Manager().PlayFxList()[0]->Name(), "revive");
  // The ended voice is back in the pool before its callback runs, or the chime would have needed a
  // second child.
  EXPECT_EQ(Manager().GetNode().Children().size(), 1u) << "one pooled voice serves all three";
}

TEST_F(AudioManagerTest, PausedEffectsResumeAndStoppedOnesDoNotCallBack) {
  Manager().PlayOneShot(Chime(), {.callback = [] { ADD_FAILURE(); }});
  Seconds(0.5f);
  Manager().PauseAllSfx();
  EXPECT_TRUE(FallsSilent());
  Manager().ResumeAllSfx();
  // The clip goes on from 0.5 s, so the time spent paused did not count.
  EXPECT_NEAR(GainOf(Record(0.5f), *Chime(), 0.5), 1, 0.05);

  Manager().StopAllSfx();
  Manager().ClearSoundEffectPool();
  EXPECT_TRUE(FallsSilent());
  EXPECT_TRUE(Manager().GetNode().Children().empty());
}

TEST_F(AudioManagerTest, EachSwitchSilencesItsOwnSounds) {
  Manager().PlayBGM(Calm());
  Manager().PlayOneShot(Chime());
  // The master switch silences both kinds, and turning effects back on leaves the music muted.
  Manager().SetMasterMute(true);
  EXPECT_TRUE(Manager().IsMasterMute());
  EXPECT_TRUE(FallsSilent());

  Manager().SetSoundOn(true);
  // Muted sounds keep moving. With the seven frames spent on the silence check, the chime is at 1
  // s when recording begins.
  Seconds(1 - 7 / 60.0f);
  const Samples heard = Record(1);
  EXPECT_NEAR(GainOf(heard, *Chime(), 1), 1, 0.01);
  EXPECT_NEAR(GainOf(heard, *Calm(), 1), 0, 0.2);
}

TEST_F(AudioManagerTest, SettingsOutliveTheRun) {
  Manager().SetMusicOn(false);
  Manager().SetBGMVolume(0.7f);
  Manager().SetSfxVolume(0.25f);
  Quit();
  StartRun();
  // The stored number is 1 for on and 0 for off, despite the key's name. The fallback of 1 proves
  // that the 0 was really saved.
  EXPECT_EQ(Preferences().GetInt("BGMMute", 1), 0);

  Manager().PlayBGM(Calm());
  EXPECT_EQ(Peak(Record(0.5f)), 0);
  EXPECT_FLOAT_EQ(Manager().MusicVolume(), 0.7f);
  Manager().PlayOneShot(Chime());
  EXPECT_NEAR(GainOf(Record(0.5f), *Chime()), 0.25, 0.01);
}

TEST_F(AudioManagerTest, AMixerParameterFollowsTheVolumeAndWinsOverIt) {
  Manager().musicMixerGroup = &mixer;
  Manager().volumeOfMusicMixer = "Volume";
  Manager().PlayBGM(Calm(), EaseSwift, 0, 0.8f);
  // Volume 0.8 stands at 0 dB, 0.6 at -20 and 0 at -80, which fits (volume - 0.8) * 100.
  EXPECT_NEAR(*mixer.Parameter("Volume"), 0, 0.001f);

  mixer.SetParameter("Volume", -20);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Manager().MusicVolume(), 0.6f);
  // Both factors apply: the volume of 0.6 read back from the parameter, and the mixer's own -20
  // dB, which is a factor of 0.1.
  EXPECT_NEAR(GainOf(Record(0.5f), *Calm(), 0.5), 0.6 * 0.1, 0.001);

  // A negative volume is held at 0, hence the lowest value of the parameter.
  Manager().SetBGMVolume(-1);
  EXPECT_FLOAT_EQ(*mixer.Parameter("Volume"), -80);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAClipATimeOrARunningGame) {
  // Fetched before the quit, because Instance() returns null afterwards while this test still
  // calls the manager.
  AudioManager& manager = Manager();
  EXPECT_FALSE(manager.PlayOneShot(nullptr));
  EXPECT_FALSE(manager.PlaySfx(Tap(), 0));

  host.Send(LifecycleEvent::Quit);
  Frames();
  EXPECT_FALSE(manager.PlayOneShot(Tap()));
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
}  // namespace audio
