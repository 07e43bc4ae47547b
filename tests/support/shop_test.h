#pragma once

#include "data/localization/localization_text.h"
#include "engine/text/text.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/popups/pop_up.h"
#include "support/game_test.h"

namespace test {

// The game, with helpers for the pop-ups that sell things.
class ShopTest : public GameTest {
 protected:
  // Through its button in the HUD, and until it stands still.
  template <class T>
  T& Open() {
    T& popUp = Find<T>();
    Press(*popUp.openButton);
    Seconds(0.6f);
    return popUp;
  }

  template <class Row>
  static Row& RowAt(const engine::Node& content, std::size_t index) {
    return *content.Children().at(index)->Get<Row>();
  }

  static void SetBalance(common::CurrencyType type, const std::string& amount) {
    common::EventManager::TriggerEvent(common::CurrencyClearEventMessage{.Type = type});
    Give(type, amount);
  }

  // The key of the label that the button shows.
  static std::string Label(const game::ColoredButton& button) {
    return (button.doneText->GetNode().IsActive() ? button.doneText : button.buttonText)->Key();
  }

  static bool HasBadge(const game::DefaultButton& button) { return button.badge->IsActive(); }
};

}  // namespace test
