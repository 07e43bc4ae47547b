/*
 * Keeps one balance in step with the save, its counter and the event system. Load must come first:
 * it fills the amount from the save, under the name of the currency's type, and hooks
 * OnValueUpdate to later changes.
 */
#include "game/currency/currency.h"

#include "common/event_manager.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/currency_ui.h"
#include "game/currency/purse.h"

namespace game {

using namespace common;
using namespace engine;

Vec2 Currency::IconPos() const { return currencyUI->IconPos(); }

void Currency::Load() {
  // Before the hook below, because SetText can only restart punches that Initialize has made.
  currencyUI->Initialize();
  _amount = ListedInt(ReadAmount(Name(type), GetDefaultValue()));
  _amount.SetUpdate([this] { OnValueUpdate(); });
}

void Currency::Save() const { SaveFile().Set(Name(type), _amount.BaseValue()); }

Groups Currency::GetDefaultValue() const {
  switch (type) {
    case CurrencyType::Fish: return ConfiguredAmount("base_fish");
    case CurrencyType::Heart: return ConfiguredAmount("base_heart");
    case CurrencyType::Bell:
    case CurrencyType::Ticket: return {0};
    default: ThrowOutOfRange("type", type);
  }
}

void Currency::OnValueUpdate() {
  Save();
  currencyUI->SetText(_amount.FormattedValue());
  EventManager::TriggerEvent(CurrencyChangeEventMessage{.Type = type});
}

}  // namespace game
