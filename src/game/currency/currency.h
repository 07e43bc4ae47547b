#pragma once

#include "common/big_number/listed_int.h"
#include "common/enums.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CurrencyUI;

// One of the player's balances. Every change is saved, shown and announced, in that order.
class Currency : public engine::Component {
 public:
  common::CurrencyType type{};
  CurrencyUI* currencyUI = nullptr;

  common::CurrencyType Type() const { return type; }
  common::ListedInt& Amount() { return _amount; }
  engine::Vec2 IconPos() const;

  void Load();
  void Save() const;
  // What a new player starts with.
  common::Groups GetDefaultValue() const;

 protected:
  virtual void OnValueUpdate();

 private:
  common::ListedInt _amount;
};

}  // namespace game
