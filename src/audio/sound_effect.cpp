/*
 * Times one voice and tells the manager when it is over.
 */
#include "audio/sound_effect.h"

#include <utility>

namespace audio {
namespace {

constexpr float kNoTimeLeft = 0.0001f;

}  // namespace

void SoundEffect::Begin(const engine::AudioClip& clip, float duration, SfxOptions options) {
  _options = std::move(options);
  _source.emplace();
  _source->loops = clip.Length() < duration;
  _source->pitch = _options.pitch;
  Refresh(duration);
}

void SoundEffect::Refresh(float duration) {
  _duration = duration;
  _elapsed = 0;
}

bool SoundEffect::Step(float seconds) {
  if (_source->IsPlaying()) _elapsed += seconds;
  // A 2 s clip played for 2 s is left to ring out and ends when its source has stopped; played for
  // 1 s, it is cut off.
  const bool isWholeClip = !_source->loops && _duration >= Length();
  if (Time() <= kNoTimeLeft) {
    if (isWholeClip) {
      _source->RingOut();
    } else {
      _source->Stop();
    }
  }
  return !_source->IsStopped();
}

}  // namespace audio
