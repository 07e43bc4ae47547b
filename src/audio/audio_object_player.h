#pragma once

#include "audio/audio_object.h"
#include "engine/scene/component.h"

namespace audio {

// Plays a sound asset each time its node is switched on.
class AudioObjectPlayer : public engine::Component {
 public:
  explicit AudioObjectPlayer(AudioObject* audioObject) : _audioObject(audioObject) {}

 protected:
  void OnEnable() override {
    if (_audioObject) _audioObject->Play();
  }

 private:
  AudioObject* _audioObject;
};

}  // namespace audio
