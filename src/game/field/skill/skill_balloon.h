#pragma once

#include <string>
#include <vector>

#include "game/field/skill/skill_burst.h"

namespace engine {
class Rig;
}

namespace game {

// Rises, slides along the top of the screen, and bursts.
class ProjectileBalloon : public BouncingProjectile {
 public:
  engine::Rig* projectileSkeleton = nullptr;
  std::vector<std::string> skinNames;

  engine::Task Fire(float lifetime, float speed, engine::Vec2 direction, PopAction onPop);

 private:
  void KeepInHeight(engine::Vec2& position, engine::Vec2& velocity, float limit) const override;
};

class SkillBalloon : public SkillBurst {
 public:
  engine::Template<ProjectileBalloon> projectileBalloon;
  // Degrees to either side of straight up.
  float rotate = 0;

 private:
  void Launch(engine::Vec2 from, PopAction onPop) override;
};

}  // namespace game
