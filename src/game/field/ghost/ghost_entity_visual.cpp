#include "game/field/ghost/ghost_entity_visual.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kPoseSeconds = 1;
// So that no two cats dance in step.
constexpr FloatRange kDanceSpeed{0.6f, 1.4f};

}  // namespace

void GhostEntityVisual::SetSkin(int theme, const std::string& skinName) {
  _rig->SetData(*themeAsset.at(theme - 1));
  if (!_rig->HasSkin(skinName)) return log::Warning("No Skin : {}", skinName);
  _rig->SetSkin(skinName);
}

Task GhostEntityVisual::OnSpawn() {
  SetIdle(false);
  if (trailRenderer) trailRenderer->isEmitting = false;
  GetNode().scale = Vec2{0};
  if (!spawnAnimName.empty()) _animator->Play(spawnAnimName);
  co_await tween::Scale(GetNode(), 1, kGrowSeconds).Ease(Ease::OutBack);
  co_await Delay(kPoseSeconds);
  if (trailRenderer) trailRenderer->isEmitting = true;
  if (particleSystem) particleSystem->Play();
  SetIdle(true);
}

void GhostEntityVisual::OnDance() {
  _animator->SetFloat("Speed", random::Range(kDanceSpeed));
  EntityVisual::OnDance();
}

void GhostEntityVisual::OnHeartTouch() {
  Perform(heartTouchAnimName, heartTouchVfx, heartTouchSfx);
}

void GhostEntityVisual::OnSpecial() {
  _isPop = false;
  Perform(specialAnimName, specialVfx, specialSfx);
}

void GhostEntityVisual::OnAnimationEvent(std::string_view name) {
  name == "pop" ? pop() : EntityVisual::OnAnimationEvent(name);
}

}  // namespace game
