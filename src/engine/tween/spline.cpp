/*
 * Flattens the curve into straight pieces and adds up their lengths, so that equal shares give
 * equal distances along it. Corners and distances run in parallel, and a single point gives length
 * 0.
 */
#include "engine/tween/spline.h"

#include <glm/gtx/spline.hpp>

namespace engine {

Spline::Spline(std::vector<Vec2> points, int resolution) {
  // Callers often name the start twice, which would put a loop into the curve.
  const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  // Only neighbours are merged, so a closed curve keeps its last point.
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());

  const int last = static_cast<int>(points.size()) - 1;
  // An end point stands in for the neighbour it lacks.
  const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
  _corners = {points.front()};
  _distances = {0};
  for (int i = 0; i < last; ++i) {
    for (int piece = 1; piece <= resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      const Vec2 corner = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      _distances.push_back(_distances.back() + glm::distance(_corners.back(), corner));
      _corners.push_back(corner);
    }
  }
}

Vec2 Spline::At(float share) const {
  const float distance = Clamp01(share) * Length();
  // The first distance strictly beyond, so i is at least 1 and the divisor above 0. With distances
  // 0, 2, 6, a distance of 3 gives i = 2 and t = 0.25.
  const auto next = std::upper_bound(_distances.begin(), _distances.end(), distance);
  if (next == _distances.end()) return _corners.back();
  const auto i = next - _distances.begin();
  const float t = (distance - _distances[i - 1]) / (_distances[i] - _distances[i - 1]);
  return Lerp(_corners[i - 1], _corners[i], t);
}

}  // namespace engine
