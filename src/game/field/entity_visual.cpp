#include "game/field/entity_visual.h"

#include "audio/audio_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace game {

using namespace engine;

void EntityVisual::OnCreate() {
  _rig = GetNode().Get<Rig>();
  _animator = GetNode().Get<Animator>();
  if (_rig) _rig->onEvent = [this](std::string_view name) { OnAnimationEvent(name); };
}

void EntityVisual::OnAnimationEvent(std::string_view name) {
  if (name == "CheckRandomIdle") CheckRandomIdle();
  if (name == "SpawnEffect") SpawnEffect();
}

Task EntityVisual::OnSpawn() {
  if (material) material->color = {0, 0, 0, 0};
  SetActive(true);
  if (spawnAnimName.empty()) {
    SpawnEffect();
  } else {
    _animator->Play(spawnAnimName);
  }
  co_await NextFrame();
  if (material) material->color = kWhite;
}

void EntityVisual::SpawnEffect() {
  for (std::size_t i = 0; i < spawnVfx.size(); ++i) {
    spawnSfx.at(i)->Play();
    spawnVfx[i]->SetActive(true);
  }
}

void EntityVisual::OnTouch() {
  if (canTouch) Perform(touchAnimName, touchVfx, touchSfx);
}

void EntityVisual::OnDance() {
  if (!canDance) return;
  _animator->ResetTrigger(offDanceTriggerName);
  Perform(danceAnimName, danceVfx, danceSfx);
}

void EntityVisual::OffDance() {
  if (canDance) _animator->SetTrigger(offDanceTriggerName);
}

void EntityVisual::CheckRandomIdle() {
  if (_isIdle && hasIdle && random::Value() <= randomIdleRate) _animator->Play(randomIdleAnimName);
}

void EntityVisual::Perform(const std::string& animName, Node* vfx, audio::AudioObject* sfx) {
  if (vfx) vfx->SetActive(true);
  if (sfx) sfx->Play();
  _animator->Play(animName);
}

}  // namespace game
