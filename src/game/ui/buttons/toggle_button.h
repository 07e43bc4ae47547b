#pragma once

#include <string>

#include "game/ui/buttons/default_button.h"

namespace data {
class LocalizationText;
}

namespace engine {
struct Sprite;
}

namespace game {

// An on/off switch: Interactable means on. Its OnActiveClick runs in both states and flips it.
class ToggleButton : public DefaultButton {
 public:
  data::LocalizationText* buttonText = nullptr;

  void InitializeFaces();
  void SetInteractive(bool interactable) override;
  void SetText(const std::string& key);
  void OnClick() override;

 private:
  const engine::Sprite* _activeButtonSprite = nullptr;
  const engine::Sprite* _inactiveButtonSprite = nullptr;
};

}  // namespace game
