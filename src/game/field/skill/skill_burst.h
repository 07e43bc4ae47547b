#pragma once

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/field/skill/skill_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A skill that lets all its projectiles go at once, at the cue of the cat's animation.
class SkillBurst : public SkillBase {
 public:
  engine::Template<engine::ParticleSystem> startVfx;
  audio::AudioObject* bigPopSfx = nullptr;
  audio::AudioObject* smallPopSfx = nullptr;
  engine::FloatRange lifetime;
  engine::FloatRange speed;

  engine::Task SkillProcess(SkillUse use) final;

 private:
  virtual void Launch(engine::Vec2 from, PopAction onPop) = 0;
};

// A projectile that flies straight and turns round at the sides of the play area.
class BouncingProjectile : public engine::Component {
 public:
  engine::ParticleSystem* particleSystem = nullptr;
  float radius = 0;

 protected:
  engine::Task Fly(float lifetime, engine::Vec2 velocity);

 private:
  // Deals with the top and the bottom, `limit` being as far as its centre may go.
  virtual void KeepInHeight(engine::Vec2& position, engine::Vec2& velocity, float limit) const = 0;
};

// Heads back inside if it is beyond the limit on either side of 0.
void Bounce(float position, float& velocity, float limit);

}  // namespace game
