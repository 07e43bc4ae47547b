#pragma once

#include "engine/async/task.h"
#include "engine/core/math.h"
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

// That much further out on the point's own side.
inline engine::Vec2 Beyond(engine::Vec2 point, float distance) {
  return point + engine::Vec2{Side(point) * distance, 0};
}

}  // namespace game::visit
