/*
 * Tosses umbrellas at even intervals, each on a task of its own that follows a particle to its end
 * and pays there.
 */
#include "game/field/skill/skill_umbrella.h"

#include "audio/audio_object.h"
#include "engine/particles/particle_system.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWindUpSeconds = 0.6f;
constexpr float kTossingSeconds = 2;
constexpr float kWatchedSeconds = 0.05f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

Task ProjectileUmbrella::Fire(float lifetime, PopAction onPop) {
  // Remains the pop position if the particle is already gone at the first look.
  PopPos = GetNode().WorldPosition();
  particleSystem->SetStartLifetime(lifetime);
  particleSystem->Play();
  // Sleeps through most of the flight, as only the last position counts, and then looks at every
  // physics step.
  co_await Delay(lifetime - kWatchedSeconds);
  while (const auto position = particleSystem->FirstParticlePosition()) {
    PopPos = *position;
    co_await NextPhysicsStep();
  }
  popVfx->GetNode().SetWorldPosition(PopPos);
  popVfx->Play();
  onPop(PopPos);
  co_await Delay(kLingerSeconds);
  Despawn(*this);
}

Task SkillUmbrella::SkillProcess(SkillUse use) {
  SetRemain(use.n);
  startSfx->Play();
  co_await Delay(kWindUpSeconds);
  while (TakeProjectile(use)) {
    projectileUmbrella.Spawn(*projectileContainer, use.pivot->WorldPosition())
        .Fire(random::Range(lifetime), PayOnPop(use, *popSfx));
    // Five umbrellas leave 0.4 seconds apart. With n at 0 the loop is never entered, so there is
    // no division by it.
    co_await Delay(kTossingSeconds / static_cast<float>(use.n));
  }
}

}  // namespace game
