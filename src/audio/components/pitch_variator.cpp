/*
 * Counts an asset's plays in quick succession and turns the count into a pitch factor.
 */
#include "audio/components/pitch_variator.h"

#include <algorithm>

#include "engine/core/time.h"

namespace audio {

void PitchVariator::Process(AudioObject& player, AudioPlayInfo& info) {
  info.pitch *= _playerPlaybackInfos[&player].GetPitch(pitchIncrease, maxTimes, expireTimeSeconds);
}

double PitchVariator::PlaybackInfo::CurrentTime() { return engine::Time::Now(); }

float PitchVariator::PlaybackInfo::GetPitch(float pitchIncrease, int maxTimes,
                                            float expireTimeSeconds) {
  const double now = CurrentTime();
  const bool hasRested = now - lastUpdatedTime > expireTimeSeconds;
  // With a step of 0.1 and a maximum of 10, quick plays give 1, 1.1, 1.2 and so on, then stay at
  // 2.
  const int steps = hasRested ? 0 : std::min(pitchCount, maxTimes);
  lastUpdatedTime = now;
  pitchCount = steps + 1;
  return 1 + static_cast<float>(steps) * pitchIncrease;
}

}  // namespace audio
