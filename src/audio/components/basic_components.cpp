/*
 * Shapes a play by editing the parameters that are handed from component to component. Volume and
 * pitch factors multiply, so they stack, while the music settings are overwritten and the last one
 * wins.
 */
#include "audio/components/basic_components.h"

#include <algorithm>

#include "audio/audio_object.h"
#include "engine/core/random.h"

namespace audio {
namespace {

float RandomBetween(float a, float b) {
  return engine::random::Range(std::min(a, b), std::max(a, b));
}

}  // namespace

void AudioBGM::Process(AudioObject&, AudioPlayInfo& info) {
  info.isBGM = true;
  info.transition = transition;
  info.transitionDuration = transitionDuration;
}

void AudioVolume::Process(AudioObject&, AudioPlayInfo& info) { info.volume *= volume; }

void AudioPitch::Process(AudioObject&, AudioPlayInfo& info) { info.pitch *= pitch; }

void VolumeRandomizer::Process(AudioObject&, AudioPlayInfo& info) {
  info.volume *= RandomBetween(valueA, valueB);
}

void PitchRandomizer::Process(AudioObject&, AudioPlayInfo& info) {
  info.pitch *= RandomBetween(valueA, valueB);
}

// Components run before the new clip is started, so this stops the old voice first, and a stopped
// voice no longer counts as a duplicate.
void PlayUnique::Process(AudioObject& player, AudioPlayInfo&) { player.Stop(); }

void ComponentTemplate::Process(AudioObject& player, AudioPlayInfo& info) {
  for (const auto& component : components) component->Process(player, info);
}

}  // namespace audio
