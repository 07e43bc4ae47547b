#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

// Where cat spirits go, in world units and seconds.
namespace game::GhostMovement {

inline constexpr float kMinX = -3;
inline constexpr float kMaxX = 3;
inline constexpr float kMinY = -1.5f;
inline constexpr float kMaxY = 4;

// Anywhere in the play area.
engine::Vec2 GetRandomPosition();
// A hop up or down from there.
engine::Vec2 GetRandomPosition(engine::Vec2 curPos);
// `count` points: curPos, then each time the nearest of some random ones.
std::vector<engine::Vec2> GetRandomWaypoints(engine::Vec2 curPos, int count);
std::array<engine::Vec2, 2> GetRandomSpawnWaypoints();

float GetRandomMoveDuration();
float GetRandomLocalMoveDuration();

engine::Vec2 GetDeliveryRandomPosition();
// On the left or the right edge of the play area.
engine::Vec2 GetDeliveryStartPosition();

}  // namespace game::GhostMovement
