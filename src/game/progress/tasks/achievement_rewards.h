#pragma once

#include <functional>

#include "engine/core/math.h"

namespace data {
class DataAchievement;
}

namespace game {

class PopUp;
class PopUpBox;

// Hands out the reward of an achievement's next grade.
struct AchievementRewards {
  PopUpBox& box;
  // Closed when what follows the reward needs the screen.
  PopUp& list;

  // Bells fly from `start`; everything else comes out of the box. `onGiven` runs once the reward is
  // the player's: at once, or for a special cat spirit at the box's end.
  void Give(const data::DataAchievement& achievement, engine::Vec2 start,
            const std::function<void()>& onGiven) const;
};

}  // namespace game
