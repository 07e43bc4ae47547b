/*
 * Runs one repeat loop per press: a click at once, the next after 0.5 seconds, then one every 0.1
 * seconds.
 */
#include "game/ui/buttons/hold_down_button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstRepeatSeconds = 0.5f;
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

void HoldDownButton::OnPointerDown() {
  CancelHold();
  Repeat(_cts.Token());
}

Task HoldDownButton::Repeat(CancellationToken token) {
  // Not guarded by Interactable(), so an unavailable button still refuses once per press.
  OnClick();
  co_await Delay(kFirstRepeatSeconds, token);
  while (Interactable()) {
    OnClick();
    co_await Delay(kRepeatSeconds, token);
  }
}

}  // namespace game
