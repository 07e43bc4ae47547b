#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "audio/music_transition.h"

namespace audio {

// How one play of a sound asset is to sound, as shaped by the asset's components.
struct AudioPlayInfo {
  float volume = 1;
  float pitch = 1;
  bool isBGM = false;
  glm::vec2 location{};
  std::function<void()> callback;
  MusicTransition transition = MusicTransition::EaseSwift;
  float transitionDuration = 0;
  float playbackPosition = 0;
};

}  // namespace audio
