#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// A 2D transform: where the two axes and the origin land.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(Radians(degrees));
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }

  bool IsCollapsed() const { return Determinant() == 0; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  // A collapsed transform has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const {
    const float k = IsCollapsed() ? 0 : 1 / Determinant();
    Affine inverse{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k, Vec2{0}};
    inverse.origin = -(inverse * origin);
    return inverse;
  }
};

}  // namespace engine
