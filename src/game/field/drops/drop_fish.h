#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/template.h"

namespace audio {
class AudioObject;
}
namespace engine {
class Animator;
class ParticleSystem;
class Rig;
class RigidBody;
}  // namespace engine

namespace game {

// One fish knocked out of the tomb. It flies, lands, rests and is collected, sooner if a finger
// passes.
class DropFish : public engine::Component {
 public:
  engine::Rig* skeleton = nullptr;
  engine::Animator* animator = nullptr;
  engine::RigidBody* body = nullptr;
  engine::Node* visual = nullptr;
  engine::Template<engine::ParticleSystem> coinDropFx;
  engine::Template<engine::ParticleSystem> coinDrainFx;
  audio::AudioObject* coinDropSfx = nullptr;
  audio::AudioObject* coinDrainSfx = nullptr;

  // Has the landed fish around that world point collected.
  static void CollectCoinsNearPosition(engine::Vec2 position);

  // Its whole life, ending in the pool. Cancelled, it vanishes with `onLost` in place of `onGet`.
  // `distance` shifts the picture up or down, so that fish seem to lie at different depths on one
  // flat ground.
  engine::Task JumpingDrop(std::function<void()> onGet, std::function<void()> onLost,
                           engine::CancellationToken ct, float distance, engine::Vec2 startPos,
                           float scale, engine::Vec2 forceDir, float collectDelay);

  void SetSkin(const std::string& skinName);
  // Has it collected, even in the air.
  void OnDrag() { _drag = true; }
  engine::Vec2 HudPos() const { return visual->WorldPosition(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollision();
  void PlayEffect(const engine::Template<engine::ParticleSystem>& effect,
                  audio::AudioObject& sound) const;

  std::string _curSkin;
  bool _ground = false;
  bool _drag = false;
};

}  // namespace game
