#pragma once

#include <map>
#include <vector>

#include "common/big_number/listed_int.h"
#include "common/event_messages.h"
#include "engine/scene/node.h"

namespace game {

class Currency;

// Applies the earn, spend and clear messages; nothing else changes a balance. Keeps what is
// upcoming: income that has been earned and is still on its way to a counter, as a fish on the lawn
// or a piece in the air. That is in the save ("upcoming…") from the write that sends it to the
// write that credits it or lets it go, so whatever ends the game, it is paid once.
class CurrencyManager : public engine::Component {
 public:
  std::vector<Currency*> currencies;
  engine::Node* costumeIconPos = nullptr;

  // Loads the balances and what is upcoming. Messages are heard from here on.
  void Initialize();

  void AddUpcoming(common::CurrencyType type, const common::Groups& amount);
  // In the write that credits the amount, or that lets it go unpaid.
  void RemoveUpcoming(common::CurrencyType type, const common::Groups& amount);
  // Credits and forgets all that is upcoming: at quit, and at a start after a game that was killed
  // first. Needs whoever counts earnings to be listening.
  void CreditUpcoming();

  // The live balance. Throws std::out_of_range for a type that is not held.
  common::ListedInt& GetAmount(common::CurrencyType type) const;
  // Where pieces of that type fly to, in the world.
  engine::Vec2 GetIconPosition(common::CurrencyType type) const;

 private:
  Currency& Find(common::CurrencyType type) const;
  void OnCurrencyEarn(const common::CurrencyEarnEventMessage& message);
  void OnCurrencySpend(const common::CurrencySpendEventMessage& message);
  void OnCurrencyClear(const common::CurrencyClearEventMessage& message);
  void OnQuit() override;
  void SaveUpcoming(common::CurrencyType type) const;

  std::map<common::CurrencyType, Currency*> _currencies;
  // As the save has it.
  std::map<common::CurrencyType, common::Groups> _upcoming;
};

}  // namespace game
