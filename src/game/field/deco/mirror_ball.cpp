/*
 * Plays one named state on all the animators together, and fades the backdrop to the fever's
 * colour or back to the calm one.
 */
#include "game/field/deco/mirror_ball.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

void MirrorBall::PlayOn() {
  PlayAll("on");
  FadeBackground(feverColor);
}

void MirrorBall::PlayOff() {
  PlayAll("off");
  FadeBackground(kCalmColor);
}

bool MirrorBall::GetIsPlaying(const std::string& animName) const {
  // The first animator answers for the rest, since PlayAll starts them together.
  return anim.at(0)->IsIn(animName);
}

void MirrorBall::PlayAll(const std::string& animName) {
  for (Animator* animator : anim) animator->Play(animName);
}

void MirrorBall::FadeBackground(Color color) {
  // Without this, a fade still running would fight the new one over the same colour.
  tween::KillAll(*backgorund);
  tween::Field(*backgorund, backgorund->color, color, kFadeSeconds);
}

}  // namespace game
