#pragma once

#include <string_view>

#include "audio/audio_object.h"

namespace scenes {

// The run's sound asset of that name, never null. Throws for a name that the game does not have.
audio::AudioObject* Sound(std::string_view name);

}  // namespace scenes
