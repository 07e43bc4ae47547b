/*
 * Opens and closes a panel by restarting one of two tweens found by id. Button taps and broadcast
 * messages both reach the virtual Open and Close, so a subclass's override runs whichever way the
 * request came. Both first pass BeginTransition, which records the new state and switches the
 * panel's input before the animation starts.
 */
#include "game/ui/popups/pop_up.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "game/ui/buttons/default_button.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr double kDoubleTapSeconds = 0.2;

}  // namespace

void PopUp::Initialize() {
  if (openButton) {
    openButton->OnActiveClick = [this] { Open(); };
    openButton->SetInteractive(true);
  }
  for (Button* button : closeButtons) button->AddListener([this] { Close(); });
  EventManager::StartListening(this, &PopUp::PopUpEvent);
}

void PopUp::Open() {
  if (!BeginTransition(true)) return;
  SetActive(true);
  tween::Kill(closeAnimationId);
  tween::Restart(openAnimationId);
}

void PopUp::Close() {
  if (!BeginTransition(false)) return;
  if (closeSfx) closeSfx->Play();
  tween::Kill(openAnimationId);
  tween::Restart(closeAnimationId);
}

bool PopUp::BeginTransition(bool isOpen) {
  // Only a quick repeat in the same direction is dropped: Open twice within 0.1 s runs once, but
  // Close 0.1 s after Open goes through.
  if (_isOpen == isOpen && Time::Now() - _clickTime < kDoubleTapSeconds) return false;
  _isOpen = isOpen;
  _clickTime = Time::Now();
  if (auto* group = GetNode().Get<CanvasGroup>()) group->isInteractable = isOpen;
  return true;
}

void PopUp::PopUpEvent(const PopUpEventMessage& message) {
  // This compares the most derived type, so a message naming a base class does not match.
  if (message.Type != typeid(*this)) return;
  if (message.IsOpen) {
    Open();
  } else {
    Close();
  }
}

}  // namespace game
