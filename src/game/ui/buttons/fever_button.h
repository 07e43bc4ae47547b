#pragma once

#include "game/ui/buttons/default_button.h"

namespace engine {
class Text;
}

namespace game {

// The booster button, which counts a running super fever down.
class FeverButton : public DefaultButton {
 public:
  engine::Image* dimmedImage = nullptr;
  engine::Text* feverTimeText = nullptr;
  engine::Node* boosterText = nullptr;

  // Unavailable for that many seconds. Replaces a countdown that is still running.
  void SetCountdown(float duration);

 protected:
  void Initialize() override;

 private:
  void SetCounting(bool isCounting);
  void ShowTimeLeft(float share, float duration);

  engine::Tween _countdown;
};

}  // namespace game
