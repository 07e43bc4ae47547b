#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

namespace audio {

struct SfxOptions {
  glm::vec2 location{};
  // A factor on the effects volume.
  float volume = 1;
  // Keeps the voice out of the rule on duplicates: later plays of its clip do not see it.
  bool singleton = false;
  float pitch = 1;
  // Runs when the voice ends.
  std::function<void()> callback = {};
};

// One pooled voice of the audio manager. Its source exists only from Begin to Release, so a Ref to
// one play can never reach the next.
class SoundEffect : public engine::Component {
 public:
  // Readies the source; an infinite duration lasts until that is stopped.
  void Begin(const engine::AudioClip& clip, float duration, SfxOptions options);
  // Winds the voice's time back up without starting the sound again.
  void Refresh(float duration);
  // False once the voice is over. A paused voice waits.
  bool Step(float seconds);
  void Release() { _source.reset(); }

  engine::AudioSource& Source() { return *_source; }
  float OriginalVolume() const { return _options.volume; }
  bool Singleton() const { return _options.singleton; }
  const std::function<void()>& Callback() const { return _options.callback; }

  // Seconds: in all, gone and left.
  float Duration() const { return _duration; }
  float Elapsed() const { return _elapsed; }
  float Time() const { return _duration - _elapsed; }
  float NormalisedTime() const { return 1 - _elapsed / _duration; }

  std::string Name() const { return _source->Clip()->Name(); }
  float Length() const { return _source->Clip()->Length(); }
  float PlaybackPosition() const { return _source->Position(); }

 private:
  std::optional<engine::AudioSource> _source;
  SfxOptions _options;
  float _duration = 0;
  float _elapsed = 0;
};

}  // namespace audio
