#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace engine {

// Addresses look like "IconAtlas[icon_fish]". Sprites last as long as the run. Both throw
// FatalError if the atlas is missing or damaged.

// Throws std::runtime_error for an unknown address.
const Sprite& LoadSprite(std::string_view address);
const Sprite* FindSprite(std::string_view address);

}  // namespace engine
