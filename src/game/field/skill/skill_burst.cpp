#include "game/field/skill/skill_burst.h"

#include "audio/audio_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "game/field/camera/camera_manager.h"

namespace game {

using namespace engine;

Task SkillBurst::SkillProcess(SkillUse use) {
  SetRemain(use.n);
  // A dance replaces the animation, so the cue would only come with the next use.
  co_await WaitUntil([&] { return use.pop() || use.isDance(); });
  if (use.pop()) bigPopSfx->Play();
  if (use.isDance()) co_return;

  const Vec2 from = use.pivot->WorldPosition();
  startVfx.Spawn(*projectileContainer, from);
  while (TakeProjectile(use)) Launch(from, PayOnPop(use, *smallPopSfx));
}

// By the frame rather than by the physics step, which would judder at 60 frames a second.
Task BouncingProjectile::Fly(float lifetime, Vec2 velocity) {
  const CameraManager& camera = *CameraManager::Instance();
  Vec2 position = GetNode().WorldPosition();
  for (const double end = Time::Now() + lifetime; Time::Now() < end;) {
    position += velocity * Time::Delta();
    Bounce(position.x, velocity.x, camera.BorderX() - radius);
    KeepInHeight(position, velocity, camera.BorderY() - radius);
    GetNode().SetWorldPosition(position);
    co_await NextFrame();
  }
}

void Bounce(float position, float& velocity, float limit) {
  if (std::abs(position) > limit) velocity = -std::copysign(velocity, position);
}

}  // namespace game
