#pragma once

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "game/field/camera/camera_manager.h"
#include "game/progress/tutorial/tutorial_manager.h"

// What the two visitors have in common.
namespace game::visit {

// No visitor comes before the player has been taught everything else.
inline engine::Wait IntroIsOver() {
  return engine::WaitUntil(
      [] { return TutorialManager::Instance()->IntroTutorialsClear(TutorialType::Booster); });
}

// -1 on the left half of the field, else 1.
inline float Side(engine::Vec2 point) { return point.x < 0 ? -1.0f : 1.0f; }

// Where a visitor that reaches that far out from its middle is just out of sight, on each side.
// It is asked at each use, so that the lines follow the view.
inline float OffStageX(float reach) { return CameraManager::Instance()->BorderX() + reach; }

// On the point's own side, at that distance from the middle.
inline engine::Vec2 Abreast(engine::Vec2 point, float x) { return {Side(point) * x, point.y}; }

// That much further out on the point's own side.
inline engine::Vec2 Beyond(engine::Vec2 point, float distance) {
  return point + engine::Vec2{Side(point) * distance, 0};
}

}  // namespace game::visit
