/*
 * Checks sounds made of a clip and a list of components that change how it plays. Each test plays
 * a sound, then measures the recording or looks at the source it last used. Components may be
 * shared between sounds, directly or through a template, so any state they hold must be kept for
 * each sound apart. The sounds draw on the audio manager's pooled voices and its effects volume.
 */
#include "audio/audio_object.h"

#include <set>

#include "audio/audio_manager.h"
#include "audio/audio_object_player.h"
#include "audio/components/basic_components.h"
#include "audio/components/pitch_variator.h"
#include "audio/random_audio_object.h"
#include "support/loopback_test.h"

namespace audio {
namespace {

using namespace engine;
using std::make_shared;

using AudioObjectTest = test::LoopbackTest;

TEST_F(AudioObjectTest, FactorsMultiplyThroughTemplatesAndTheEffectsVolume) {
  // The pitches 2 and 0.5 cancel out, so the clip is heard at its own speed and can be measured.
  // The volume is 0.5 * 0.8 times a random factor between 0.4 and 0.6, so 0.16 to 0.24.
  const auto shared = make_shared<ComponentTemplate>(
      AudioObjectComponents{make_shared<AudioPitch>(2), make_shared<VolumeRandomizer>(0.6f, 0.4f)});
  AudioObject sound(LoadClip("revive"),
                    {make_shared<AudioVolume>(0.5f), shared, make_shared<AudioPitch>(0.5f)});
  AudioManager::Instance()->SetSfxVolume(0.8f);

  sound.Play();
  EXPECT_NEAR(GainOf(Record(1), *sound.clip), 0.2, 0.04);
}

TEST_F(AudioObjectTest, QuickRepeatsClimbInPitchForEachAssetApart) {
  const auto variator = make_shared<PitchVariator>();
  AudioObject tap(LoadClip("tap"), {variator});
  AudioObject button(LoadClip("button"), {variator});
  const auto playedPitch = [](AudioObject& sound) {
    sound.Play();
    return sound.LastPlayedSource()->pitch;
  };

  // The first play has pitch 1, the eleventh 2, and the twelfth stays at 2.
  for (int play = 0; play < 12; ++play) {
    EXPECT_FLOAT_EQ(playedPitch(tap), 1 + 0.1f * std::min(play, 10));
    Seconds(0.2f);
  }
  EXPECT_FLOAT_EQ(playedPitch(button), 1);
  // A pause this long ends the run of repeats, so the pitch starts again at 1.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(playedPitch(tap), 1);
}

TEST_F(AudioObjectTest, AUniqueSoundStartsOverAtOnce) {
  AudioObject sound(LoadClip("revive"), {make_shared<PlayUnique>()});
  sound.Play();
  Seconds(1);
  sound.Play();
  // Measured from position 0 although a second has passed, so the clip was restarted and its first
  // voice cut.
  EXPECT_NEAR(GainOf(Record(1), *sound.clip), 1, 0.03);

  sound.Stop();
  EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioObjectTest, StoppingAFinishedSoundLeavesTheNextUserOfItsVoiceAlone) {
  AudioObject tap(LoadClip("tap"));
  AudioObject chime(LoadClip("revive"));
  tap.Play();
  // The tap has ended and given back its voice, which the chime takes. The tap still remembers
  // that source, and stopping it must not cut the chime.
  Seconds(0.5f);
  chime.Play();
  tap.Stop();
  EXPECT_NEAR(GainOf(Record(1), *chime.clip), 1, 0.01);
}

TEST_F(AudioObjectTest, ARandomSoundDrawsEachOfItsClips) {
  RandomAudioObject sound({LoadClip("tap"), LoadClip("button"), LoadClip("small_pop")});
  std::set<const AudioClip*> drawn;
  for (int play = 0; play < 30; ++play) {
    sound.Play();
    drawn.insert(sound.LastPlayedSource()->Clip());
    Seconds(0.2f);
  }
  EXPECT_EQ(drawn.size(), 3u);

  // Without clips there is nothing to draw, and playing is simply silent.
  RandomAudioObject({}).Play();
  EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioObjectTest, APlayerSoundsEachTimeItIsShown) {
  AudioObject sound(LoadClip("tap"));
  Node& node = Scene().AddChild("Player");
  // Inactive before the player is added, so adding it makes no sound.
  node.SetActive(false);
  node.Add<AudioObjectPlayer>(&sound);
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_TRUE(FallsSilent());
    node.SetActive(true);
    EXPECT_NEAR(GainOf(Record(0.1f), *sound.clip), 1, 0.01);
    node.SetActive(false);
  }
}

}  // namespace
}  // namespace audio
