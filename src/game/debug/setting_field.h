#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/debug/macro.h"

namespace engine {
class Text;
}

namespace game {

// Shows a setting, and takes the keyboard between Edit and Commit.
class SettingField : public engine::Component {
 public:
  explicit SettingField(Setting setting) : _setting(std::move(setting)) {}

  engine::Text* valueText = nullptr;
  // Shown while it has the keyboard.
  engine::Node* highlight = nullptr;

  void Edit();
  // Throws std::invalid_argument, and goes back to the old value, if the setting refuses the text.
  void Commit();

 private:
  void Update() override;
  void TakeTyping();

  Setting _setting;
  std::optional<std::string> _draft;
};

}  // namespace game
