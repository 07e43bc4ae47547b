#pragma once

#include <map>

#include "audio/audio_object_component.h"

namespace audio {

// Raises the pitch a step with each quick repeat; a rest brings it back down. Each asset that
// shares a variator climbs on its own.
class PitchVariator : public AudioObjectComponent {
 public:
  explicit PitchVariator(float pitchIncrease = 0.1f, int maxTimes = 10, float expireTimeSeconds = 1)
      : pitchIncrease(pitchIncrease), maxTimes(maxTimes), expireTimeSeconds(expireTimeSeconds) {}

  float pitchIncrease;
  int maxTimes;
  float expireTimeSeconds;

  void Process(AudioObject& player, AudioPlayInfo& info) override;

 private:
  struct PlaybackInfo {
    // The game clock, so that a pause is no rest.
    static double CurrentTime();
    // The factor of this play, a step higher than the last unless that was too long ago.
    float GetPitch(float pitchIncrease, int maxTimes, float expireTimeSeconds);

    double lastUpdatedTime = 0;
    int pitchCount = 0;
  };

  std::map<const AudioObject*, PlaybackInfo> _playerPlaybackInfos;
};

}  // namespace audio
