#pragma once

#include <chrono>

#include "common/big_number/listed_int_expression.h"

namespace game {

// What the field earns at the moment, with costume bonuses and without a fever.
struct IncomeRates {
  common::Groups fishPerTap;
  common::Groups fishPerSec;
  common::Groups heartPerPop;
  int ghostCount = 0;
};

struct OfflineIncome {
  // The part of the absence that counts.
  std::chrono::seconds counted{};
  // Long enough to be offered in a dialog rather than paid at once.
  bool isLong = false;
  common::Groups fish;
  common::Groups hearts;
};

// An absence below zero, from a clock that was set back, counts as none.
OfflineIncome ComputeOfflineIncome(std::chrono::seconds absence, const IncomeRates& rates);

}  // namespace game
