#pragma once

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/field/skill/skill_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The umbrella is a particle; it pops where that was last seen.
class ProjectileUmbrella : public engine::Component {
 public:
  engine::ParticleSystem* particleSystem = nullptr;
  engine::ParticleSystem* popVfx = nullptr;
  engine::Vec2 PopPos{0};

  engine::Task Fire(float lifetime, PopAction onPop);
};

// Tosses its umbrellas one after the other.
class SkillUmbrella : public SkillBase {
 public:
  engine::Template<ProjectileUmbrella> projectileUmbrella;
  audio::AudioObject* startSfx = nullptr;
  audio::AudioObject* popSfx = nullptr;
  engine::FloatRange lifetime;

  engine::Task SkillProcess(SkillUse use) override;
};

}  // namespace game
