/*
 * Turns a tap into one of two answers. The Button's listener calls OnClick, which goes to Accept
 * or Refuse depending on _interactable, and each plays its effects before running its callback.
 * Subclasses change the look through SetInteractive, the wiring through Initialize and the
 * reaction through OnClick.
 */
#include "game/ui/buttons/default_button.h"

#include "audio/audio_object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kPunchStrength{0.1f};
constexpr float kPunchSeconds = 0.4f;
constexpr tween::Wobble kPunchWobble{.vibrato = 6, .elasticity = 0};
constexpr Vec2 kShakeStrength{20, 0};
constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeVibrato = 50;
constexpr float kUnavailableAlpha = 0.5f;

// Takes a copy, because a callback may replace itself.
void RunIfSet(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

void DefaultButton::OnCreate() {
  Node& node = GetNode();
  // Both tweens are built once and left paused; a tap restarts the existing one, so quick taps do
  // not pile up animations.
  _activeSequence =
      tween::PunchScale(node, kPunchStrength, kPunchSeconds, kPunchWobble).Unscaled().Pause();
  _inactiveSequence =
      tween::ShakePosition(node, kShakeStrength, kShakeSeconds, kShakeVibrato).Unscaled().Pause();
  // Comes after the tweens, since a tap may use them as soon as the listener is connected.
  Initialize();
}

void DefaultButton::Initialize() {
  // The call is virtual, so a subclass's OnClick answers the tap without a listener of its own.
  GetNode().Get<Button>()->AddListener([this] { OnClick(); });
}

void DefaultButton::SetInteractive(bool interactable) {
  _interactable = interactable;
  if (buttonImage) buttonImage->color = kWhite.WithAlpha(interactable ? 1 : kUnavailableAlpha);
}

// Replaces the earlier callback of that kind. An empty function clears it, and RunIfSet then skips
// it.
void DefaultButton::SetOnClick(std::function<void()> action, bool isActiveClick) {
  (isActiveClick ? OnActiveClick : OnInactiveClick) = std::move(action);
}

void DefaultButton::SetBadge(bool isActive) {
  if (badge) badge->SetActive(isActive);
}

void DefaultButton::OnClick() {
  // False until SetInteractive(true) is called, so a new button refuses taps.
  if (_interactable) {
    Accept();
  } else {
    Refuse();
  }
}

void DefaultButton::Accept() {
  if (playActiveSequence) _activeSequence.Restart();
  if (activeSfx) activeSfx->Play();
  if (activeVfx) activeVfx->Play();
  RunIfSet(OnActiveClick);
}

void DefaultButton::Refuse() {
  if (playInactiveSequence) _inactiveSequence.Restart();
  if (inactiveSfx) inactiveSfx->Play();
  RunIfSet(OnInactiveClick);
}

}  // namespace game
