/*
 * Sends each pixel off in a random direction on a task of its own, then pops it, pays and removes
 * the node once the trail has had time to fade.
 */
#include "game/field/skill/skill_pixel.h"

#include "engine/particles/particle_system.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTrailFadeSeconds = 1;

}  // namespace

Task ProjectilePixel::Fire(float lifetime, float speed, Vec2 direction, PopAction onPop) {
  // Set before Play, so that it already holds for the first particles.
  particleSystem->SetStartLifetime(lifetime);
  particleSystem->Play();
  co_await Fly(lifetime, direction * speed);

  particleSystem->Stop();
  popVfx->Play();
  onPop(GetNode().WorldPosition());
  co_await Delay(kTrailFadeSeconds);
  Despawn(*this);
}

void ProjectilePixel::KeepInHeight(Vec2& position, Vec2& velocity, float limit) const {
  // Turns an outward velocity and keeps an inward one, so a pixel still past the limit does not
  // flip back and forth.
  Bounce(position.y, velocity.y, limit);
}

void SkillPixel::Launch(Vec2 from, PopAction onPop) {
  const Vec2 direction = Direction(random::Range(0, 2 * kPi));
  const float seconds = random::Range(lifetime);
  projectilePixel.Spawn(*projectileContainer, from)
      .Fire(seconds, random::Range(speed), direction, std::move(onPop));
}

}  // namespace game
