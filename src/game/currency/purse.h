#pragma once

#include <string_view>

#include "common/big_number/listed_int_expression.h"
#include "common/enums.h"

// The player's balances, as the rest of the game uses them.
namespace game {

bool CanAfford(common::CurrencyType currency, const common::Groups& price);
// These two publish the message that changes the balance.
void Earn(common::CurrencyType currency, common::Groups amount);
void Spend(common::CurrencyType currency, common::Groups price);

// Income on its way to a counter, kept in the save until it arrives (CurrencyManager).
void AddUpcoming(common::CurrencyType currency, const common::Groups& amount);
// In the write that credits it, or that lets it go unpaid.
void RemoveUpcoming(common::CurrencyType currency, const common::Groups& amount);

// An amount in the save. A damaged one is reported and read as the nearest sound one.
common::Groups ReadAmount(std::string_view key, const common::Groups& fallback);

// The whole part of a Config value.
common::Groups ConfiguredAmount(std::string_view key);

}  // namespace game
