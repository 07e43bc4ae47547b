#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "game/debug/cheats.h"

namespace engine {
class Text;
}

namespace game {

class DefaultButton;
class PopUp;
class SettingField;
class TapManager;

// Opens and closes its pop-up at F12, and runs the cheats that are pressed on it. It sits outside
// the pop-up, whose node is hidden while it is closed.
class DebugPanel : public engine::Component {
 public:
  struct Page {
    DefaultButton* tab;
    engine::Node* content;
  };

  PopUp* popUp = nullptr;
  std::vector<Page> pages;
  std::vector<SettingField*> fields;
  // Names the last cheat, or says what went wrong.
  engine::Text* statusText = nullptr;
  engine::Color doneColor;
  engine::Color errorColor;
  // Off while the panel is open, because it sweeps fish up even through the interface.
  TapManager* tapManager = nullptr;

  // While it is, the finger and the keyboard are the panel's alone.
  bool IsOpen() const;

  // Each of these first commits what is being typed, and does no more if that fails.
  void Run(const Operation& operation);
  void Edit(SettingField& field);

 private:
  void OnStart() override;
  void LateUpdate() override;

  void Toggle();
  void ShowPage(const Page& shown);
  void CommitAnd(const std::function<void()>& action);
  void ShowStatus(std::string status, engine::Color color);
};

}  // namespace game
