/*
 * Sends each balloon off on a task of its own, so that those of one use fly side by side, each
 * with a random lean, lifetime and speed.
 */
#include "game/field/skill/skill_balloon.h"

#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBurstSeconds = 2;

}  // namespace

Task ProjectileBalloon::Fire(float lifetime, float speed, Vec2 direction, PopAction onPop) {
  projectileSkeleton->SetActive(true);
  projectileSkeleton->SetSkin(random::Pick(skinNames));
  co_await Fly(lifetime, direction * speed);

  projectileSkeleton->SetActive(false);
  particleSystem->Play();
  onPop(GetNode().WorldPosition());
  // The node has to outlive the hidden rig, or the burst would be cut off.
  co_await Delay(kBurstSeconds);
  Despawn(*this);
}

void ProjectileBalloon::KeepInHeight(Vec2& position, Vec2& /*velocity*/, float limit) const {
  // The velocity is left alone, so a balloon held at the top keeps its sideways motion.
  position.y = std::min(position.y, limit);
}

void SkillBalloon::Launch(Vec2 from, PopAction onPop) {
  // 90 degrees points straight up; a draw of 20 gives 70.
  const Vec2 direction = Direction(Radians(90 - random::Range(-rotate, rotate)));
  const float seconds = random::Range(lifetime);
  projectileBalloon.Spawn(*projectileContainer, from)
      .Fire(seconds, random::Range(speed), direction, std::move(onPop));
}

}  // namespace game
