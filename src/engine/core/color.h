/*
 * A color value with arithmetic on all four channels, which does not clamp, so results may leave
 * the 0..1 range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xrrggbb and ignores higher bits: 0xff8000 gives r 1, g about 0.502 and b 0.
  static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
  }
  static constexpr Color Gray(float level) { return {level, level, level, 1}; }

  // Reads "#rrggbb".
  static std::optional<Color> Parse(std::string_view code);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too. With + and - it is what Lerp needs to blend two colors.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};

}  // namespace engine
