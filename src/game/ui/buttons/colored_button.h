#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/localization/localization.h"
#include "game/ui/buttons/default_button.h"

namespace data {
class LocalizationText;
}

namespace engine {
struct Sprite;
}

namespace game {

enum class ButtonColor { Green, Blue, Red };

// A button with a label and a price, whose face turns grey while it is unavailable.
class ColoredButton : public DefaultButton {
 public:
  engine::Node* lockObject = nullptr;
  // May be null.
  engine::Text* priceText = nullptr;
  data::LocalizationText* buttonText = nullptr;
  data::LocalizationText* doneText = nullptr;

  // These two choose the faces, which show from the next SetInteractive on.
  void SetActiveButtonColor(ButtonColor color);
  // For a tab: the selected one is the unavailable one.
  void SetActiveButtonColorGhostTap();
  void SetInteractive(bool interactable) override;

  // These two hide the price.
  void SetText(const std::string& key);
  void SetText(const std::string& key, std::vector<data::TextArgument> valueKey);
  void SetText(const std::string& price, std::string_view key);

  // Shows the "done" label in place of the other two.
  void SetDoneText(const std::string& key);
  // Hides it again.
  void SetDoneText();
  void SetLock(bool isLock);

 private:
  void ShowLabel(bool hasPrice);

  const engine::Sprite* _activeButtonSprite = nullptr;
  const engine::Sprite* _inactiveButtonSprite = nullptr;
};

}  // namespace game
