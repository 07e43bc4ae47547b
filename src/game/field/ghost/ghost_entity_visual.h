#pragma once

#include "game/field/entity_visual.h"

namespace engine {
class ParticleSystem;
struct RigData;
class TrailRenderer;
}  // namespace engine

namespace game {

class GhostEntityVisual : public EntityVisual {
 public:
  // These two begin when the spawn animation is over, and may be left out.
  engine::TrailRenderer* trailRenderer = nullptr;
  engine::ParticleSystem* particleSystem = nullptr;
  // The rig of each theme's cats, by theme - 1.
  std::vector<const engine::RigData*> themeAsset;

  std::string heartTouchAnimName = "heart_touch";
  engine::Node* heartTouchVfx = nullptr;
  audio::AudioObject* heartTouchSfx = nullptr;

  std::string specialAnimName = "special";
  engine::Node* specialVfx = nullptr;
  audio::AudioObject* specialSfx = nullptr;

  void SetSkin(int theme, const std::string& skinName);
  engine::Task OnSpawn() override;
  void OnDance() override;
  void OnHeartTouch();
  void OnSpecial();

  // The moment of the special animation at which projectiles are let go.
  void pop() { _isPop = true; }
  bool IsPop() const { return _isPop; }

 private:
  void OnAnimationEvent(std::string_view name) override;

  bool _isPop = false;
};

}  // namespace game
