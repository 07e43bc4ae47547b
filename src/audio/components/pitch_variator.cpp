#include "audio/components/pitch_variator.h"

#include <algorithm>

#include "engine/core/time.h"

namespace audio {

void PitchVariator::Process(AudioObject& player, AudioPlayInfo& info) {
  PlaybackInfo& playback = _playerPlaybackInfos[&player];
  const double now = engine::Time::Now();
  const bool hasRested = now - playback.lastUpdatedTime > expireTimeSeconds;
  const int steps = hasRested ? 0 : std::min(playback.pitchCount, maxTimes);
  playback = {.lastUpdatedTime = now, .pitchCount = steps + 1};
  info.pitch *= 1 + static_cast<float>(steps) * pitchIncrease;
}

}  // namespace audio
