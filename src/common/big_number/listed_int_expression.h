#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// A non-negative integer of any size in base 1000, least significant group first: 12,345 is
// {345, 12}. Zero is {0}.
using Groups = std::vector<int>;

// Arithmetic on group lists. Every operation takes and gives normalised lists unless it says
// otherwise, and reports a bad argument with std::invalid_argument before it changes anything.
namespace ListedIntExpression {

// Whether the list is normalised: not empty, groups of 0..999, no leading zero group.
bool IsValid(const Groups& a);
// Whether the list is zero or holds no group.
bool IsEmpty(const Groups& a);

// Normalises a list of non-negative groups in place.
Groups& Reunit(Groups& a);
// The list of a non-negative count.
Groups FromInt(int value);

// These four change `a` in place and return it.
Groups& AddValue(Groups& a, const Groups& b);
// Requires a >= b.
Groups& SubValue(Groups& a, const Groups& b);
// Works group by group in 32-bit floats and rounds to a whole number, halves to even.
Groups& MulValue(Groups& a, float factor);
Groups& MulValue(Groups& a, int factor);

// a >= b.
bool CanSubValue(const Groups& a, const Groups& b);
bool CanSubValue(const Groups& a, int b);

// a / b to within 0.2 %, for gauges: under 1 when a < b, else at least 1; 1 when b is zero.
float DivValue(const Groups& a, const Groups& b);
// a / 10, rounded down.
Groups Div10Value(const Groups& a);

// "999", "12.34a", "7.00b": two decimals, cut rather than rounded.
std::string ListToString(const Groups& a);
// Reads "1500", "1.5a" or "25C". Decimals past the third are dropped.
Groups StringToList(std::string_view text);

// Unit letters count in bijective base 26: 1 is "a" (thousands), 26 is "z", 27 is "aa".
std::string NumberToUnit(int unit);
int UnitToNumber(std::string_view letters);

// The place of a level within the period `upgradeInterval[0]`. A period of 0 never repeats.
int UpgradeRemainder(int level, std::span<const int> upgradeInterval);
// Which item of `upgradeInterval` makes the level-up from `level` a special one, or -1.
int UpgradeIndex(int level, std::span<const int> upgradeInterval);
// The factor by which the level-up from `level` multiplies a value.
float ValueWeight(int level, float valueWeight, std::span<const float> upgradeWeight,
                  std::span<const int> upgradeInterval);

// The value that the level-ups from level 1 reach; zero below level 1.
Groups CalculateValue(int currentLevel, std::string_view valueBase, float valueWeight,
                      const std::vector<float>& upgradeWeight,
                      const std::vector<int>& upgradeInterval);
Groups CalculateValue(int currentLevel, std::string_view valueBase, float valueWeight,
                      float upgradeWeight, int upgradeInterval);
// The base price times `priceWeight` of each level from 1 to `currentLevel`; zero at level -1.
Groups CalculatePrice(int currentLevel, std::string_view priceBase,
                      const std::function<float(int level)>& priceWeight);

}  // namespace ListedIntExpression
}  // namespace common
