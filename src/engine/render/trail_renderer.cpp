/*
 * Keeps a queue of places the node has been, oldest first, and draws a quad between joined
 * neighbours. LateUpdate() drops faded points from the front, which is enough because they are in
 * order of age, and adds new ones at the back. Width and alpha both follow a point's freshness.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Closer points would only add slivers, which cost a software renderer as much as whole sprites.
constexpr float kLeastStep = 0.15f;

}  // namespace

void TrailRenderer::Draw(DrawContext& context) {
  for (std::size_t i = 1; i < _points.size(); ++i) {
    const Point& older = _points[i - 1];
    const Point& newer = _points[i];
    if (!newer.isJoined) continue;
    const Vec2 back = HalfWidthAt(i - 1);
    const Vec2 front = HalfWidthAt(i);
    const Color faint = color.WithAlpha(color.a * Freshness(older));
    const Color strong = color.WithAlpha(color.a * Freshness(newer));
    context.DrawQuad(
        {older.world - back, older.world + back, newer.world + front, newer.world - front},
        {faint, faint, strong, strong});
  }
}

void TrailRenderer::LateUpdate() {
  while (!_points.empty() && Freshness(_points.front()) <= 0) _points.pop_front();
  if (isEmitting) {
    const Vec2 here = GetNode().WorldPosition();
    // Also false when the older points have all faded or been cleared; such a first point is taken
    // however near it is.
    const bool isJoined = _wasEmitting && !_points.empty();
    if (!isJoined || glm::distance(here, _points.back().world) >= kLeastStep) {
      _points.push_back({here, Time::Now(), isJoined});
    }
  }
  _wasEmitting = isEmitting;
}

float TrailRenderer::Freshness(const Point& point) const {
  // With 0.3 seconds, a point 0.15 old gives 0.5. A lifetime of zero or less gives 0, which spares
  // the division and drops the point at once.
  return seconds > 0 ? 1 - static_cast<float>(Time::Now() - point.time) / seconds : 0;
}

Vec2 TrailRenderer::HalfWidthAt(std::size_t index) const {
  const Point& point = _points[index];
  const bool hasNext = index + 1 < _points.size() && _points[index + 1].isJoined;
  const Vec2 before = index > 0 && point.isJoined ? _points[index - 1].world : point.world;
  // Measured from the joined neighbour before to the one after, so that the two quads meeting at a
  // point share one edge there.
  const Vec2 along = (hasNext ? _points[index + 1].world : point.world) - before;
  // Normalizing a zero vector would give NaN.
  if (along == Vec2{0}) return along;
  return glm::normalize(Vec2{-along.y, along.x}) * (width / 2 * Freshness(point));
}

}  // namespace engine
