/*
 * Gives the rest of the game its balances without a manager in hand. Affordability and upcoming
 * income go through the GameManager instance, which must exist by then, while Earn and Spend only
 * publish a message for CurrencyManager to apply.
 */
#include "game/currency/purse.h"

#include <algorithm>
#include <utility>

#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/currency_manager.h"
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

void AddUpcoming(CurrencyType currency, const Groups& amount) {
  GameManager::Instance()->currencyManager->AddUpcoming(currency, amount);
}

void RemoveUpcoming(CurrencyType currency, const Groups& amount) {
  GameManager::Instance()->currencyManager->RemoveUpcoming(currency, amount);
}

Groups ReadAmount(std::string_view key, const Groups& fallback) {
  constexpr int kLargestGroup = 999;
  Groups saved = engine::SaveFile().GetInts(key, fallback);
  if (ListedIntExpression::IsValid(saved)) return saved;

  engine::SaveFile().ReportBadValue(key);
  // An empty list has no groups to repair, so the fallback stands in for it.
  if (saved.empty()) return fallback;
  // Each group is brought into range by itself: {1200, -5} becomes {999, 0} before Reunit gets it.
  for (int& group : saved) group = std::clamp(group, 0, kLargestGroup);
  return ListedIntExpression::Reunit(saved);
}

Groups ConfiguredAmount(std::string_view key) {
  // The cast cuts toward zero, so 12.9 gives 12, and the value has to fit an int.
  return ListedIntExpression::FromInt(static_cast<int>(data::DataConfig::Get(key)));
}

}  // namespace game
