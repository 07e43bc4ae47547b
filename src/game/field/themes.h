#pragma once

#include <array>

namespace game {

inline constexpr std::array kPlayableThemes = {1, 2};

// The special cat spirit given for clearing the first theme.
inline constexpr char kThemeReward[] = "s_ghost_4";

constexpr int OtherTheme(int theme) { return theme == 1 ? 2 : 1; }

}  // namespace game
