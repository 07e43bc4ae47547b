#include "game/field/ghost/ghost_movement.h"

#include "engine/core/random.h"

namespace game::GhostMovement {

using namespace engine;

namespace {

constexpr FloatRange kMoveDuration{3, 5};
constexpr FloatRange kLocalMoveDuration{1.5f, 2};
constexpr FloatRange kHopSideways{-0.5f, 0.5f};
constexpr FloatRange kHopHeight{0.7f, 1.5f};
constexpr FloatRange kDeliveryHeight{-0.5f, 3};

Vec2 AnywhereAt(FloatRange height) {
  const float x = random::Range(kMinX, kMaxX);
  return {x, random::Range(height)};
}

}  // namespace

Vec2 GetRandomPosition() { return AnywhereAt({kMinY, kMaxY}); }

Vec2 GetRandomPosition(Vec2 curPos) {
  const float x = curPos.x + random::Range(kHopSideways);
  const float direction = random::Flip() ? -1.0f : 1.0f;
  const float y = curPos.y + direction * random::Range(kHopHeight);
  return {std::clamp(x, kMinX, kMaxX), std::clamp(y, kMinY, kMaxY)};
}

std::vector<Vec2> GetRandomWaypoints(Vec2 curPos, int count) {
  std::vector<Vec2> drawn(count);
  for (Vec2& point : drawn) point = GetRandomPosition();

  std::vector<Vec2> waypoints{curPos};
  while (drawn.size() > 1) {
    const auto nearest = std::min_element(drawn.begin(), drawn.end(), [&](Vec2 a, Vec2 b) {
      return glm::distance(a, waypoints.back()) < glm::distance(b, waypoints.back());
    });
    waypoints.push_back(*nearest);
    drawn.erase(nearest);
  }
  return waypoints;
}

std::array<Vec2, 2> GetRandomSpawnWaypoints() {
  return {AnywhereAt({-1, 1}), AnywhereAt({1.5f, 3.5f})};
}

float GetRandomMoveDuration() { return random::Range(kMoveDuration); }

float GetRandomLocalMoveDuration() { return random::Range(kLocalMoveDuration); }

Vec2 GetDeliveryRandomPosition() { return AnywhereAt(kDeliveryHeight); }

Vec2 GetDeliveryStartPosition() {
  const float x = random::Flip() ? kMaxX : kMinX;
  return {x, random::Range(kDeliveryHeight)};
}

}  // namespace game::GhostMovement
