/*
 * Carries a fish through flight, rest and collection in one coroutine, steered by two flags.
 * `_ground` is set by the first collision or by slowing down, and opens the fish to the finger's
 * sweep; `_drag` cuts short whichever wait is running. Enabled fish are listed so that the static
 * sweep can find them.
 */
#include "game/field/drops/drop_fish.h"

#include "audio/audio_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"

namespace game {

using namespace engine;

namespace {

constexpr FloatRange kPower{4.5f, 5.0f};
constexpr float kSettledSpeed = 0.2f;
constexpr float kSweepRadius = 1;

std::vector<DropFish*>& FishInPlay() { return RunLocal<std::vector<DropFish*>>(); }

}  // namespace

void DropFish::CollectCoinsNearPosition(Vec2 position) {
  for (DropFish* fish : FishInPlay()) {
    if (fish->_ground && glm::distance(fish->GetNode().WorldPosition(), position) <= kSweepRadius) {
      // Only raises the flag; the fish's own coroutine sees it at its next check, so the list
      // doesn't change during this loop.
      fish->_drag = true;
    }
  }
}

Task DropFish::JumpingDrop(std::function<void()> onGet, std::function<void()> onLost,
                           CancellationToken ct, float distance, Vec2 startPos, float scale,
                           Vec2 forceDir, float collectDelay) {
  // A fish from the pool still carries the flags of its last life.
  _ground = _drag = false;
  GetNode().scale = Vec2{scale};
  visual->position = {0, distance};
  skeleton->flipX = random::Flip();
  animator->Play("fly");
  body->Teleport(startPos);
  body->AddImpulse(forceDir * random::Range(kPower));

  try {
    co_await WaitUntil([this] { return _drag || body->Speed() < kSettledSpeed; }, ct);
    _ground = true;
    animator->SetTrigger("On");
    // `end` is fixed once, when this wait begins, so the delay counts from landing: at time 10
    // with a delay of 2, the fish is collected after 12.
    co_await WaitUntil(
        [this, end = Time::Now() + collectDelay] { return _drag || Time::Now() > end; }, ct);

    animator->SetTrigger("Get");
    PlayEffect(coinDrainFx, *coinDrainSfx);
    if (onGet) onGet();
  } catch (const Cancelled&) {
    // The theme has changed under it.
    if (onLost) onLost();
  }
  Despawn(*this);
}

void DropFish::SetSkin(const std::string& skinName) {
  if (skinName == _curSkin) return;
  _curSkin = skinName;
  skeleton->SetSkin(skinName);
}

void DropFish::OnCreate() {
  body->onCollision = [this] { OnCollision(); };
}

void DropFish::OnEnable() { FishInPlay().push_back(this); }

void DropFish::OnDisable() { std::erase(FishInPlay(), this); }

void DropFish::OnCollision() {
  // Later bounces stay silent, as only the first contact counts as the landing.
  if (_ground) return;
  _ground = true;
  PlayEffect(coinDropFx, *coinDropSfx);
}

void DropFish::PlayEffect(const Template<ParticleSystem>& effect, audio::AudioObject& sound) const {
  sound.Play();
  // Spawned at the picture, which is shifted from the body by `distance`.
  effect.Spawn(*GetNode().Parent(), HudPos());
}

}  // namespace game
