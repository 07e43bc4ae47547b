#pragma once

#include "engine/scene/template.h"
#include "game/field/skill/skill_base.h"

namespace engine {
class ParticleSystem;
class Rig;
}  // namespace engine

namespace game {

// A magic circle that gathers where it was cast.
class ProjectileWizard : public engine::Component {
 public:
  engine::Rig* projectileSkeleton = nullptr;
  engine::ParticleSystem* particleSystem = nullptr;

  engine::Task Fire(PopAction onPop);
};

// One hit at the wand, and spells all over the screen.
class SkillWizard : public SkillBase {
 public:
  engine::Template<ProjectileWizard> projectileWizard;
  audio::AudioObject* startSfx = nullptr;
  audio::AudioObject* popSfx = nullptr;
  // Seconds between spells.
  float interval = 0;
  // The margins of the screen that spells keep out of.
  engine::Vec2 inner{0};

  engine::Task SkillProcess(SkillUse use) override;

 private:
  engine::Task MainFire(SkillUse use);
};

}  // namespace game
