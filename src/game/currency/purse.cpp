#include "game/currency/purse.h"

#include <utility>

#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "game/game_manager.h"

namespace game {

using namespace common;

bool CanAfford(CurrencyType currency, const Groups& price) {
  return GameManager::Instance()->GetCurrency(currency).CanSub(price);
}

void Earn(CurrencyType currency, Groups amount) {
  EventManager::TriggerEvent(
      CurrencyEarnEventMessage{.Type = currency, .Amount = std::move(amount)});
}

void Spend(CurrencyType currency, Groups price) {
  EventManager::TriggerEvent(
      CurrencySpendEventMessage{.Type = currency, .Amount = std::move(price)});
}

Groups ConfiguredAmount(std::string_view key) {
  return ListedIntExpression::FromInt(static_cast<int>(data::DataConfig::Get(key)));
}

}  // namespace game
