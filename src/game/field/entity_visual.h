#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}
namespace engine {
class Animator;
class Drawable;
class Rig;
}  // namespace engine

namespace game {

// How an entity looks and sounds, played on the rig of its own node. Effects are switched on here
// and switch themselves off; any effect or sound may be left out.
class EntityVisual : public engine::Component {
 public:
  // Kept invisible for the first frame of a spawn, before the animation has posed it.
  engine::Drawable* material = nullptr;

  bool canTouch = false;
  std::string touchAnimName = "touch";
  engine::Node* touchVfx = nullptr;
  audio::AudioObject* touchSfx = nullptr;

  // Without an animation, the spawn uses the effects and their sounds, paired by index.
  std::string spawnAnimName;
  std::vector<engine::Node*> spawnVfx;
  std::vector<audio::AudioObject*> spawnSfx;

  bool canDance = false;
  std::string danceAnimName = "dance";
  std::string offDanceTriggerName = "OffDance";
  engine::Node* danceVfx = nullptr;
  audio::AudioObject* danceSfx = nullptr;

  bool hasIdle = false;
  std::string randomIdleAnimName = "random_idle";
  float randomIdleRate = 0.3f;

  bool IsIdle() const { return _isIdle; }
  void SetIdle(bool isIdle) { _isIdle = isIdle; }

  virtual engine::Task OnSpawn();
  virtual void OnDance();
  void OnTouch();
  void OffDance();
  void CheckRandomIdle();
  void SpawnEffect();

 protected:
  void OnCreate() override;
  virtual void OnAnimationEvent(std::string_view name);

  void Perform(const std::string& animName, engine::Node* vfx, audio::AudioObject* sfx);

  engine::Rig* _rig = nullptr;
  engine::Animator* _animator = nullptr;

 private:
  bool _isIdle = true;
};

}  // namespace game
