#pragma once

#include <map>
#include <vector>

#include "common/big_number/listed_int.h"
#include "common/event_messages.h"
#include "engine/scene/node.h"

namespace game {

class Currency;

// Applies the earn, spend and clear messages; nothing else changes a balance.
class CurrencyManager : public engine::Component {
 public:
  std::vector<Currency*> currencies;
  engine::Node* costumeIconPos = nullptr;

  // Loads the balances. Messages are heard from here on.
  void Initialize();

  // The live balance. Throws std::out_of_range for a type that is not held.
  common::ListedInt& GetAmount(common::CurrencyType type) const;
  // Where pieces of that type fly to, in the world.
  engine::Vec2 GetIconPosition(common::CurrencyType type) const;

 private:
  Currency& Find(common::CurrencyType type) const;
  void OnCurrencyEarn(const common::CurrencyEarnEventMessage& message);
  void OnCurrencySpend(const common::CurrencySpendEventMessage& message);
  void OnCurrencyClear(const common::CurrencyClearEventMessage& message);

  std::map<common::CurrencyType, Currency*> _currencies;
};

}  // namespace game
