#pragma once

#include "engine/async/task.h"
#include "engine/widgets/pointer_handler.h"
#include "game/ui/buttons/colored_button.h"

namespace game {

// Clicks as the finger comes down, and again and again while it stays and the button is available.
// It takes drags too, so that a list does not scroll away under the finger.
class HoldDownButton : public ColoredButton,
                       public engine::PointerHandler,
                       public engine::DragHandler {
 public:
  void CancelHold() { _cts.Cancel(); }

  // Not an override: that would also answer the PointerHandler's click, on release.
  using ColoredButton::OnClick;
  void OnPointerDown() override;
  void OnPointerUp() override { CancelHold(); }
  void OnPointerExit() override { CancelHold(); }

 protected:
  void Initialize() override {}
  void OnDisable() override { CancelHold(); }

 private:
  engine::Task Repeat(engine::CancellationToken token);

  engine::CancellationSource _cts;
};

}  // namespace game
