#pragma once

#include <array>
#include <glm/common.hpp>

#include "engine/core/math.h"

namespace engine {

inline bool IsEmpty(const Rect& rect) {
  return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// The point that lies so far (0..1) across the rectangle.
inline Vec2 PointAt(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

// Counter-clockwise from `min`.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

// The upright rectangle round a transformed one.
inline Rect Bounds(const Affine& transform, const Rect& rect) {
  const Vec2 center = transform * rect.Center();
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 reach = glm::abs(transform.x) * half.x + glm::abs(transform.y) * half.y;
  return {center - reach, center + reach};
}

// The greatest rectangle of that shape in the middle of `space`.
inline Rect FitInside(const Rect& space, Vec2 shape) {
  const Vec2 room = space.Size() / shape;
  const Vec2 half = shape * (std::min(room.x, room.y) / 2);
  return {space.Center() - half, space.Center() + half};
}

inline Affine Scaling(Vec2 scale) { return Affine::From(Vec2{0}, 0, scale); }

}  // namespace engine
