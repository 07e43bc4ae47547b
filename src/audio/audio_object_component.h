#pragma once

#include <memory>
#include <vector>

#include "audio/audio_play_info.h"

namespace audio {

class AudioObject;

// One step in shaping a play. Several sound assets may share a component.
class AudioObjectComponent {
 public:
  virtual ~AudioObjectComponent() = default;

  virtual void Process(AudioObject& player, AudioPlayInfo& info) = 0;
};

// Run in order.
using AudioObjectComponents = std::vector<std::shared_ptr<AudioObjectComponent>>;

}  // namespace audio
