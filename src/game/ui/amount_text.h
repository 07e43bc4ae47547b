#pragma once

#include <string>
#include <string_view>

#include "common/enums.h"

// Amounts behind their inline icon, as the interface writes them.
namespace game {

// "<icon>12.34a"
std::string AmountText(common::IconType icon, std::string_view amount);
// "<icon> 12.34a"
std::string ValueText(common::IconType icon, std::string_view amount);
// "<icon>+12.34a"
std::string GainText(common::IconType icon, std::string_view amount);

}  // namespace game
