/*
 * Plays the shipped sounds in a loopback run and checks which music clip ends up current and how
 * loud the mix gets.
 */
#include "scenes/sounds.h"

#include <set>

#include "audio/audio_manager.h"
#include "engine/core/random.h"
#include "support/loopback_test.h"

namespace scenes {
namespace {

using namespace engine;

using SoundsTest = test::LoopbackTest;

TEST_F(SoundsTest, TheMusicLastAskedForEndsUpPlayingHoweverQuickTheChanges) {
  for (const float gap : {0.0f, 0.02f, 0.5f, 3.0f}) {
    for (const char* last : {"music_calm", "music_fever"}) {
      // The last name follows a calm, fever, calm run, so music_calm repeats the track just asked
      // for while music_fever is one more change.
      for (const char* name : {"music_calm", "music_fever", "music_calm", last}) {
        Sound(name)->Play();
        Seconds(gap);
      }
      Seconds(2);
      EXPECT_EQ(audio::AudioManager::Instance()->CurrentMusicClip()->Name(), last) << gap;
    }
  }
}

TEST_F(SoundsTest, ABusyMinuteOfEveryShippedSoundDoesNotClip) {
  std::vector<audio::AudioObject*> effects{Sound("meow")};
  const std::filesystem::directory_iterator folder(host.device.assetFolder / "sound");
  // A directory iterator has no fixed order; the set sorts the paths, so effects fills the same
  // way each time.
  for (const std::filesystem::path& file : std::set<std::filesystem::path>(folder, {})) {
    if (file.extension() != ".ogg") continue;
    audio::AudioObject* sound = Sound(file.stem().string());
    if (!sound->HasAudioBGMComponent()) effects.push_back(sound);
  }

  Sound("music_fever")->Play();
  float peak = 0;
  // 500 beats of 0.12 s make the minute.
  for (int beat = 0; beat < 500; ++beat) {
    for (const char* name : {"tap", "fish_land", "fish_collect", "piece_arrive"})
      Sound(name)->Play();
    random::Pick(effects)->Play();
    peak = std::max(peak, Peak(Record(0.12f)));
  }
  // Without a lower bound, a silent recording would pass.
  EXPECT_GT(peak, 0.3f);
  EXPECT_LT(peak, 0.95f);
}

}  // namespace
}  // namespace scenes
