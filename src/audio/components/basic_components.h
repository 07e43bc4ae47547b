#pragma once

#include <utility>

#include "audio/audio_object_component.h"

// The components that remember nothing from one play to the next.
namespace audio {

// Makes the asset play as the music.
struct AudioBGM : AudioObjectComponent {
  explicit AudioBGM(MusicTransition transition = MusicTransition::EaseSwift,
                    float transitionDuration = 0)
      : transition(transition), transitionDuration(transitionDuration) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  MusicTransition transition;
  float transitionDuration;
};

struct AudioVolume : AudioObjectComponent {
  explicit AudioVolume(float volume = 1) : volume(volume) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  float volume;
};

struct AudioPitch : AudioObjectComponent {
  explicit AudioPitch(float pitch = 1) : pitch(pitch) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  float pitch;
};

// The two randomizers multiply by a factor between their values, which may come in either order.
struct VolumeRandomizer : AudioObjectComponent {
  explicit VolumeRandomizer(float valueA = 0, float valueB = 1) : valueA(valueA), valueB(valueB) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  float valueA;
  float valueB;
};

struct PitchRandomizer : AudioObjectComponent {
  explicit PitchRandomizer(float valueA = 1, float valueB = 2) : valueA(valueA), valueB(valueB) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  float valueA;
  float valueB;
};

// Cuts the asset's last play short, so that the new one starts from the beginning.
struct PlayUnique : AudioObjectComponent {
  void Process(AudioObject& player, AudioPlayInfo& info) override;
};

// A set of components for several assets to share.
struct ComponentTemplate : AudioObjectComponent {
  explicit ComponentTemplate(AudioObjectComponents components)
      : components(std::move(components)) {}
  void Process(AudioObject& player, AudioPlayInfo& info) override;

  AudioObjectComponents components;
};

}  // namespace audio
