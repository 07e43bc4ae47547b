/*
 * Turns a play of an asset into a call on the audio manager. Each play starts from a fresh set of
 * parameters, passes it through the components in order, and hands the result over as music or as
 * a one-shot effect. Only an effect's source is remembered, so Stop leaves music alone.
 */
#include "audio/audio_object.h"

#include <algorithm>
#include <utility>

#include "audio/audio_manager.h"
#include "audio/components/basic_components.h"

namespace audio {

AudioObject::AudioObject(const engine::AudioClip* clip, AudioObjectComponents components)
    : clip(clip), components(std::move(components)) {}

void AudioObject::Play() { PlayClip(clip, RunComponents()); }

void AudioObject::Stop() {
  if (_lastPlayedSource) _lastPlayedSource->Stop();
}

bool AudioObject::HasAudioBGMComponent() const {
  return std::any_of(components.begin(), components.end(), [](const auto& component) {
    return dynamic_cast<const AudioBGM*>(component.get()) != nullptr;
  });
}

AudioPlayInfo AudioObject::RunComponents() {
  AudioPlayInfo info;
  for (const auto& component : components) component->Process(*this, info);
  return info;
}

void AudioObject::PlayClip(const engine::AudioClip* chosen, const AudioPlayInfo& info) {
  AudioManager* manager = AudioManager::Instance();
  if (!manager) return;
  if (info.isBGM) {
    manager->PlayBGM(chosen, info.transition, info.transitionDuration, info.volume, info.pitch,
                     info.playbackPosition);
  } else {
    // A dropped play stores null here, so a later Stop no longer reaches the earlier sound.
    _lastPlayedSource = manager->PlayOneShot(chosen, {.location = info.location,
                                                      .volume = info.volume,
                                                      .pitch = info.pitch,
                                                      .callback = info.callback});
  }
}

}  // namespace audio
