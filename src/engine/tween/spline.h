#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A Catmull-Rom curve through at least one point, flattened to `resolution` pieces a stretch.
class Spline {
 public:
  Spline(std::vector<Vec2> points, int resolution);

  float Length() const { return _distances.back(); }
  // The point at a share (clamped to 0..1) of the length.
  Vec2 At(float share) const;

 private:
  std::vector<Vec2> _corners;
  std::vector<float> _distances;
};

}  // namespace engine
