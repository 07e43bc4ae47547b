/*
 * Builds on the burst skill: SkillBurst calls Launch once for each projectile, and each
 * ProjectilePixel then runs its own Fire until it despawns itself.
 */
#pragma once

#include "game/field/skill/skill_burst.h"

namespace game {

// Bounces off all four edges of the screen.
class ProjectilePixel : public BouncingProjectile {
 public:
  engine::ParticleSystem* popVfx = nullptr;

  engine::Task Fire(float lifetime, float speed, engine::Vec2 direction, PopAction onPop);

 private:
  // Changes only the velocity, never the position.
  void KeepInHeight(engine::Vec2& position, engine::Vec2& velocity, float limit) const override;
};

class SkillPixel : public SkillBurst {
 public:
  engine::Template<ProjectilePixel> projectilePixel;

 private:
  void Launch(engine::Vec2 from, PopAction onPop) override;
};

}  // namespace game
