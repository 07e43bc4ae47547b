#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A character with what the tags round it say.
struct Character {
  char32_t code = 0;
  // The number of an inline sprite, which stands in place of a letter.
  std::optional<int> sprite = {};
  std::optional<Color> color = {};
  // A fixed advance in pixels; 0 for the letter's own.
  float monospace = 0;
};

// Reads UTF-8 with the tags <sprite=N>, <color=#rrggbb>, </color>, <mspace=N> and </mspace>. Tags
// may be left open, and anything else in angle brackets is ordinary text.
std::vector<Character> ParseMarkup(std::string_view text);

}  // namespace engine
