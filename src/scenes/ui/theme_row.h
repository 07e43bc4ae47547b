#pragma once

#include "engine/scene/node.h"

namespace scenes {

inline constexpr engine::Vec2 kThemeRowSize{624, 272};

// Fills the node with one row of the map and its game::ThemeView.
void BuildThemeRow(engine::Node& row);

}  // namespace scenes
