/*
 * Passes touches, dances and combos on to the visuals, and keeps the fish bobbing except during a
 * dance.
 */
#include "game/field/tomb/tomb.h"

#include "engine/tween/tweens.h"
#include "game/field/tomb/tomb_visual.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1.5f;

}  // namespace

void Tomb::OnCreate() {
  // A first visual of another type throws std::bad_cast here.
  _tombVisual = &dynamic_cast<TombVisual&>(*visuals.at(0));
  _fishTween = tween::LocalMoveY(*fishTransform, kBobHeight, kBobSeconds)
                   .Ease(Ease::InOutSine)
                   .LoopForever(LoopType::Yoyo);
}

void Tomb::OnTouch() {
  // While the combo animation plays, a plain touch is dropped and does not run over it.
  if (!_tombVisual->isOnCombo()) Entity::OnTouch();
}

void Tomb::OnDance() {
  Entity::OnDance();
  fishEntityVisual->OnDance();
  _fishTween.Pause();
}

void Tomb::OffDance() {
  Entity::OffDance();
  fishEntityVisual->OffDance();
  _fishTween.Restart();
}

void Tomb::OnCombo() { _tombVisual->OnCombo(); }

}  // namespace game
