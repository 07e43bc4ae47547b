/*
 * Builds a node's tweens as nested functions: the outer one runs when the tween begins and, in
 * most, reads the starting value, and the inner one writes the value for each progress. Punches
 * and shakes go through Offset, which adds to the value instead of setting it, so that other
 * changes to it survive. The functions at the end pass their calls on to the run's TweenScheduler.
 */
#include "engine/tween/tweens.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/tween/spline.h"

namespace engine::tween {
namespace {

// Adds a changing offset to a value that others may be changing too.
Tween Offset(Node& node, Vec2& value, float seconds, std::function<Vec2(float)> offsetAt) {
  const auto begin = [&value, offsetAt] {
    // Adds only the change since the last step: going from an offset of 3 to 5 adds 2. The offset
    // must be 0 at t = 1, or a remainder stays in the value.
    return [&value, offsetAt, applied = Vec2{0}](float t) mutable {
      const Vec2 offset = offsetAt(t);
      value += offset - std::exchange(applied, offset);
    };
  };
  // The curves shape their own motion, and the default OutQuad would bend them a second time.
  return Tween(node, seconds, begin).Ease(Ease::Linear);
}

// Leans by the sideways share of the heading, so that a body never turns upside down.
float LeanToward(Vec2 heading) {
  constexpr float kFullLean = 25;
  // Heading right gives -25, left 25, straight up or down 0. A zero heading has no direction, so
  // the caller must rule it out.
  return -kFullLean * glm::normalize(heading).x;
}

}  // namespace

Tween Move(Node& node, Vec2 worldPosition, float seconds) {
  const auto begin = [&node, to = worldPosition] {
    return [&node, from = node.WorldPosition(), to](float t) {
      node.SetWorldPosition(Lerp(from, to, t));
    };
  };
  // The distance is measured now, but the start is read when the tween begins, after any delay.
  return {node, seconds, begin, glm::distance(node.WorldPosition(), worldPosition)};
}

Tween LocalMove(Node& node, Vec2 position, float seconds) {
  const auto begin = [&node, to = position] {
    return [&node, from = node.position, to](float t) { node.position = Lerp(from, to, t); };
  };
  return {node, seconds, begin, glm::distance(node.position, position)};
}

Tween LocalMoveX(Node& node, float x, float seconds) {
  return Field(node, node.position.x, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
  return Field(node, node.position.y, y, seconds);
}

Tween LocalJump(Node& node, Vec2 position, float height, float seconds) {
  return {node, seconds, [&node, to = position, height] {
            return [&node, from = node.position, to, height](float t) {
              // The parabola is 0 at both ends and peaks halfway: a height of 80 adds 60 at t =
              // 0.25 and 80 at t = 0.5.
              node.position = Lerp(from, to, t) + Vec2{0, height * 4 * t * (1 - t)};
            };
          }};
}

Tween Scale(Node& node, float scale, float seconds) {
  return Field(node, node.scale, Vec2{scale}, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
  return Field(node, node.rotation, degrees, seconds);
}

float PunchCurve(float t, float seconds, Wobble wobble) {
  const int swings = std::max(2, static_cast<int>(static_cast<float>(wobble.vibrato) * seconds));
  const auto turningPoint = [&](int i) {
    // With 5 swings and an elasticity of 1, the turning points run 0, 1, -0.8, 0.6, -0.4, 0.
    if (i <= 0 || i >= swings) return 0.0f;
    const float reach = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
    return i % 2 == 1 ? reach : -reach * wobble.elasticity;
  };
  // Early swings are the quickest, which is what makes it feel like a hit.
  const float along = std::sqrt(Clamp01(t)) * static_cast<float>(swings);
  // Of 5 swings the first is over at t = 0.04 and the second at 0.16. At t = 1 both turning points
  // are 0, so the punch ends at rest.
  const int swing = static_cast<int>(along);
  return Lerp(turningPoint(swing), turningPoint(swing + 1),
              Eased(Ease::InOutSine, along - static_cast<float>(swing)));
}

Tween PunchScale(Node& node, Vec2 strength, float seconds, Wobble wobble) {
  return Offset(node, node.scale, seconds,
                [=](float t) { return strength * PunchCurve(t, seconds, wobble); });
}

Tween PunchPosition(Node& node, Vec2 strength, float seconds, Wobble wobble) {
  return Offset(node, node.position, seconds,
                [=](float t) { return strength * PunchCurve(t, seconds, wobble); });
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato) {
  return Offset(node, node.position, seconds, [=](float t) {
    // The sine starts at 0 and the factor 1 - t ends there, so the random strength leaves nothing
    // behind.
    const float swing = std::sin(t * seconds * static_cast<float>(vibrato) * kPi);
    return strength * swing * (1 - t) * random::Range(0.5f, 1);
  });
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathOptions options) {
  // The start is fixed here, not when a delay is over.
  points.insert(points.begin(), node.WorldPosition());
  const auto spline = std::make_shared<const Spline>(std::move(points), options.resolution);
  const auto apply = [&node, spline, lookAhead = options.lookAhead](float t) {
    const Vec2 here = spline->At(t);
    node.SetWorldPosition(here);
    if (lookAhead <= 0) return;
    const Vec2 heading = spline->At(t + lookAhead) - here;
    // Where the point ahead coincides with this one, the node keeps its last lean.
    if (glm::length(heading) > 1e-4f) node.rotation = LeanToward(heading);
  };
  return {node, seconds, [apply] { return apply; }, spline->Length()};
}

Tween Sequence(const Object& owner) { return {owner, 0, nullptr}; }

void KillAll(const Object& target) { RunLocal<TweenScheduler>().KillAll(target); }

void Restart(const std::string& id) { RunLocal<TweenScheduler>().Restart(id); }

void Kill(const std::string& id) { RunLocal<TweenScheduler>().Kill(id); }

}  // namespace engine::tween
