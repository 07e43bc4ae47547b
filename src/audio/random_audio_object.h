#pragma once

#include <vector>

#include "audio/audio_object.h"

namespace audio {

// A sound asset that draws one of its clips at each play; without any it is silent.
class RandomAudioObject : public AudioObject {
 public:
  explicit RandomAudioObject(std::vector<const engine::AudioClip*> clips,
                             AudioObjectComponents components = {});

  std::vector<const engine::AudioClip*> clips;

  void Play() override;
};

}  // namespace audio
