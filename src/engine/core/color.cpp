/*
 * Turns a color code into an opaque Color, or into nothing unless six hex digits of either case
 * follow the hash.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view code) {
  if (code.size() != 7 || code.front() != '#') return std::nullopt;
  std::uint32_t hex = 0;
  const char* end = code.data() + code.size();
  if (std::from_chars(code.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  return Rgb(hex);
}

}  // namespace engine
