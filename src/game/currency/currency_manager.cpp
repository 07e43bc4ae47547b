#include "game/currency/currency_manager.h"

#include <stdexcept>

#include "common/event_manager.h"
#include "engine/core/errors.h"
#include "game/currency/currency.h"

namespace game {

using namespace common;
using namespace engine;

void CurrencyManager::Initialize() {
  // Loading announces a change, and whoever hears it may ask for any of the balances.
  for (Currency* currency : currencies) {
    if (!_currencies.emplace(currency->Type(), currency).second) {
      throw std::invalid_argument(fmt::format("two currencies of type {}", Name(currency->Type())));
    }
  }
  for (Currency* currency : currencies) currency->Load();

  EventManager::StartListening(this, &CurrencyManager::OnCurrencyEarn);
  EventManager::StartListening(this, &CurrencyManager::OnCurrencySpend);
  EventManager::StartListening(this, &CurrencyManager::OnCurrencyClear);
}

ListedInt& CurrencyManager::GetAmount(CurrencyType type) const { return Find(type).Amount(); }

Vec2 CurrencyManager::GetIconPosition(CurrencyType type) const {
  return type == CurrencyType::Costume ? costumeIconPos->WorldPosition() : Find(type).IconPos();
}

Currency& CurrencyManager::Find(CurrencyType type) const {
  const auto found = _currencies.find(type);
  if (found == _currencies.end()) ThrowOutOfRange("type", type);
  return *found->second;
}

void CurrencyManager::OnCurrencyEarn(const CurrencyEarnEventMessage& message) {
  GetAmount(message.Type).Add(message.Amount);
}

void CurrencyManager::OnCurrencySpend(const CurrencySpendEventMessage& message) {
  ListedInt& balance = GetAmount(message.Type);
  if (balance.CanSub(message.Amount)) {
    balance.Sub(message.Amount);
  } else {
    log::Error("Not Enough {0}", Name(message.Type));
  }
}

void CurrencyManager::OnCurrencyClear(const CurrencyClearEventMessage& message) {
  GetAmount(message.Type).Clear();
}

}  // namespace game
