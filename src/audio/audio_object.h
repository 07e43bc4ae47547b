#pragma once

#include "audio/audio_object_component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"

namespace audio {

// A sound asset: a clip, and the components that shape each play of it. It lasts for the run and
// is shared by all who hold it.
class AudioObject {
 public:
  explicit AudioObject(const engine::AudioClip* clip = nullptr,
                       AudioObjectComponents components = {});
  virtual ~AudioObject() = default;

  const engine::AudioClip* clip;
  AudioObjectComponents components;

  virtual void Play();
  // Ends the last effect that this asset played, if that still sounds.
  void Stop();
  void Preview() { Play(); }

  bool HasAudioBGMComponent() const;
  // Null if the last play was dropped or is over.
  engine::AudioSource* LastPlayedSource() const { return _lastPlayedSource.Get(); }

 protected:
  AudioPlayInfo RunComponents();
  void PlayClip(const engine::AudioClip* chosen, const AudioPlayInfo& info);

 private:
  engine::Ref<engine::AudioSource> _lastPlayedSource;
};

}  // namespace audio
