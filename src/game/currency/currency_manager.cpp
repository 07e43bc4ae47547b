/*
 * Carries currency messages to the balances and keeps a second, saved set of amounts for income
 * still under way. Initialize comes before all else, since it fills both maps and only then
 * subscribes. Upcoming amounts are credited through the same Earn message as ordinary income, so
 * they reach a balance by way of the handler here.
 */
#include "game/currency/currency_manager.h"

#include <stdexcept>
#include <utility>

#include "common/event_manager.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/currency.h"
#include "game/currency/purse.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

std::string UpcomingKey(CurrencyType type) { return fmt::format("upcoming{}", Name(type)); }

}  // namespace

void CurrencyManager::Initialize() {
  // Loading announces a change, and whoever hears it may ask for any of the balances.
  for (Currency* currency : currencies) {
    if (!_currencies.emplace(currency->Type(), currency).second) {
      throw std::invalid_argument(fmt::format("two currencies of type {}", Name(currency->Type())));
    }
  }
  for (Currency* currency : currencies) {
    currency->Load();
    // This also creates the entry that the at() calls in AddUpcoming, RemoveUpcoming and
    // SaveUpcoming rely on; for a type without one they throw.
    _upcoming[currency->Type()] = ReadAmount(UpcomingKey(currency->Type()), {0});
  }

  EventManager::StartListening(this, &CurrencyManager::OnCurrencyEarn);
  EventManager::StartListening(this, &CurrencyManager::OnCurrencySpend);
  EventManager::StartListening(this, &CurrencyManager::OnCurrencyClear);
}

void CurrencyManager::AddUpcoming(CurrencyType type, const Groups& amount) {
  ListedIntExpression::AddValue(_upcoming.at(type), amount);
  SaveUpcoming(type);
}

void CurrencyManager::RemoveUpcoming(CurrencyType type, const Groups& amount) {
  ListedIntExpression::SubValue(_upcoming.at(type), amount);
  SaveUpcoming(type);
}

// What is still on its way when the game quits never arrives, so its credit never runs.
void CurrencyManager::CreditUpcoming() {
  for (auto& [type, amount] : _upcoming) {
    if (ListedIntExpression::IsEmpty(amount)) continue;
    // The entry is already {0} when Earn is called, so a listener that looks at the upcoming
    // amounts does not find this one counted twice. SaveUpcoming then sees zero and deletes the
    // key.
    Earn(type, std::exchange(amount, {0}));
    SaveUpcoming(type);
  }
}

void CurrencyManager::OnQuit() { CreditUpcoming(); }

void CurrencyManager::SaveUpcoming(CurrencyType type) const {
  const Groups& amount = _upcoming.at(type);
  if (ListedIntExpression::IsEmpty(amount)) {
    // Zero is kept as a missing key, which Initialize reads back through its {0} fallback.
    SaveFile().Delete(UpcomingKey(type));
  } else {
    SaveFile().Set(UpcomingKey(type), amount);
  }
}

ListedInt& CurrencyManager::GetAmount(CurrencyType type) const { return Find(type).Amount(); }

Vec2 CurrencyManager::GetIconPosition(CurrencyType type) const {
  // Tested before Find, so a costume needs no balance.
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
  // All or nothing: a balance of 5 asked for 8 stays at 5. The sender gets no answer, so one that
  // must know asks CanAfford first.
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
