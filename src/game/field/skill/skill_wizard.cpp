/*
 * Spends one projectile of a use on a hit at the pivot and the rest on spells at random points.
 * These run as tasks of their own, so SkillProcess only paces the launches and can end before they
 * have paid.
 */
#include "game/field/skill/skill_wizard.h"

#include "audio/audio_object.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "game/field/camera/camera_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWindUpSeconds = 0.5f;
constexpr float kMainHitSeconds = 2;
constexpr float kGatherSeconds = 2.8f;
constexpr float kBurstSeconds = 2;

}  // namespace

Task ProjectileWizard::Fire(PopAction onPop) {
  projectileSkeleton->Play("special", /*loop=*/false);
  co_await Delay(kGatherSeconds);
  particleSystem->Play();
  onPop(GetNode().WorldPosition());
  co_await Delay(kBurstSeconds);
  Despawn(*this);
}

Task SkillWizard::SkillProcess(SkillUse use) {
  SetRemain(use.n);
  startSfx->Play();
  co_await Delay(kWindUpSeconds);
  // A use of 5 gives this hit and 4 spells. It is not awaited, so the spells start while its delay
  // runs.
  if (TakeProjectile(use)) MainFire(use);

  const CameraManager& camera = *CameraManager::Instance();
  // Borders of 5 and 9 with margins of 1 and 2 leave x within 4 of the centre and y within 7.
  const Vec2 reach = Vec2{camera.BorderX(), camera.BorderY()} - inner;
  while (TakeProjectile(use)) {
    const Vec2 point{random::Range(-reach.x, reach.x), random::Range(-reach.y, reach.y)};
    startSfx->Play();
    projectileWizard.Spawn(*projectileContainer, point).Fire(PayOnPop(use, *popSfx));
    co_await Delay(interval);
  }
}

Task SkillWizard::MainFire(SkillUse use) {
  co_await Delay(kMainHitSeconds);
  // The pivot is read only now, so the hit lands where it has moved to, and its node must last
  // until then.
  PayOnPop(use, *popSfx)(use.pivot->WorldPosition());
}

}  // namespace game
