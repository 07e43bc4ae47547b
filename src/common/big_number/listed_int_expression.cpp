/*
 * Does arithmetic, text conversion and level-up growth on base-1000 group lists. Addition and
 * multiplication work in 64-bit groups that may pass 999 and leave it to Carry to bring them back
 * into range; subtraction and parsing reach it through Reunit. Comparison and division rely on
 * that normal form, since they take a longer list for a larger amount. The level functions at the
 * end parse a base text and multiply it once per level.
 */
#include "common/big_number/listed_int_expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace common::ListedIntExpression {
namespace {

constexpr int kBase = 1000;
constexpr int kGroupDigits = 3;
constexpr int kLetterCount = 26;
// The unit "zzz". Beyond it a slip of the keyboard would ask for gigabytes of groups.
constexpr std::size_t kMaxUnitLetters = 3;
// A group times this factor still fits 64 bits with room for the carry.
constexpr float kMaxDirectFactor = 1e15f;

using WideGroups = std::vector<std::int64_t>;

// Moves what exceeds 999 into the next group, adding groups while a carry is left: {1500, 2} gives
// 500 carry 1, then 3, so {500, 3}. Groups must not be negative, as the remainder would then be
// negative too.
Groups Carry(const WideGroups& wide) {
  Groups result;
  result.reserve(wide.size() + 1);
  std::int64_t carry = 0;
  for (std::size_t i = 0; i < wide.size() || carry > 0; ++i) {
    const std::int64_t sum = carry + (i < wide.size() ? wide[i] : 0);
    result.push_back(static_cast<int>(sum % kBase));
    carry = sum / kBase;
  }
  while (result.size() > 1 && result.back() == 0) result.pop_back();
  if (result.empty()) result.push_back(0);
  return result;
}

// The default rounding mode takes halves to the even neighbour.
std::int64_t RoundToEven(float value) { return std::llrint(static_cast<double>(value)); }

[[noreturn]] void FailConversion(std::string_view text) {
  throw std::invalid_argument(fmt::format("문자열을 변환할 수 없습니다. : {}", text));
}

[[noreturn]] void FailFactor(double factor) {
  throw std::invalid_argument(fmt::format("An amount can't be multiplied by {}", factor));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Cuts the leading run of matching characters off `text`.
std::string TakeWhile(std::string_view& text, bool (*matches)(char)) {
  const std::string run(text.begin(), std::find_if_not(text.begin(), text.end(), matches));
  text.remove_prefix(run.size());
  return run;
}

}  // namespace

bool IsValid(const Groups& a) {
  if (a.empty() || (a.size() > 1 && a.back() == 0)) return false;
  return std::all_of(a.begin(), a.end(), [](int group) { return group >= 0 && group < kBase; });
}

bool IsEmpty(const Groups& a) { return a.empty() || (a.size() == 1 && a[0] == 0); }

Groups& Reunit(Groups& a) { return a = Carry(WideGroups(a.begin(), a.end())); }

Groups FromInt(int value) {
  if (value < 0) throw std::invalid_argument(fmt::format("An amount can't be {}", value));
  return Carry({value});
}

Groups& AddValue(Groups& a, const Groups& b) {
  WideGroups sum(a.begin(), a.end());
  // Takes the longer length, so a longer `b` finds zero groups to add to.
  sum.resize(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < b.size(); ++i) sum[i] += b[i];
  return a = Carry(sum);
}

Groups& SubValue(Groups& a, const Groups& b) {
  // With a >= b, the last group leaves nothing to borrow.
  if (!CanSubValue(a, b)) throw std::invalid_argument("An amount can't fall below zero");
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // {0, 1} less {1} gives -1, stored as 999 with a borrow, then 1 - 0 - 1 = 0. Reunit drops that
    // zero group and leaves {999}.
    const int difference = a[i] - (i < b.size() ? b[i] : 0) - borrow;
    borrow = difference < 0 ? 1 : 0;
    a[i] = difference + borrow * kBase;
  }
  return Reunit(a);
}

Groups& MulValue(Groups& a, float factor) {
  if (!std::isfinite(factor) || factor < 0) FailFactor(factor);
  constexpr auto kBaseFloat = static_cast<float>(kBase);
  // Each zero group put at the bottom multiplies the amount by 1000, which makes up for the
  // division of the factor: 2e16 becomes 2e13 and one more group.
  for (; factor > kMaxDirectFactor; factor /= kBaseFloat) a.insert(a.begin(), 0);

  WideGroups wide(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const float product = static_cast<float>(a[i]) * factor;
    if (i == 0) {
      wide[i] = RoundToEven(product);
    } else {
      wide[i] = static_cast<std::int64_t>(product);
      // A group's fraction belongs to the group below. For {0, 1} times 1.5 the product 1.5 leaves
      // 1 here and sends 500 down, giving {500, 1}. Rounding can bring the lower group to 1000 or
      // more, which Carry settles.
      wide[i - 1] += RoundToEven(std::fmod(product * kBaseFloat, kBaseFloat));
    }
  }
  return a = Carry(wide);
}

Groups& MulValue(Groups& a, int factor) {
  if (factor < 0) FailFactor(factor);
  WideGroups wide(a.begin(), a.end());
  // Stays exact, unlike the float overload: 999 times the largest int is about 2.1e12, far within
  // 64 bits.
  for (std::int64_t& group : wide) group *= factor;
  return a = Carry(wide);
}

// Lists of equal length are compared from the most significant group down, hence the reverse
// iterators. A leading zero group would make the length test wrong.
bool CanSubValue(const Groups& a, const Groups& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  return !std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// Zero and negative amounts are answered first, because FromInt throws on a negative one.
bool CanSubValue(const Groups& a, int b) { return b <= 0 || CanSubValue(a, FromInt(b)); }

float DivValue(const Groups& a, const Groups& b) {
  if (IsEmpty(b)) return 1;
  if (a.empty()) return 0;
  // The top two groups of each carry at least three significant digits, so the ratio is off by
  // under 0.2 %.
  const auto lead = [](const Groups& n) {
    const double top = n.back();
    return n.size() == 1 ? top : top * kBase + n[n.size() - 2];
  };
  // Counts the groups that `lead` leaves out. For 1,000,000 over 500 the leads are 1000 and 500
  // and the scales 1 and 0, so the ratio is 2 * 1000 = 2000.
  const auto scale = [](const Groups& n) {
    return std::max<int>(static_cast<int>(n.size()) - 2, 0);
  };
  const double ratio = lead(a) / lead(b) * std::pow(double{kBase}, scale(a) - scale(b));
  // The cap keeps a ratio beyond the float range, even an infinite one, at the largest float.
  const auto rounded =
      static_cast<float>(std::min<double>(ratio, std::numeric_limits<float>::max()));
  // The lower groups, or the rounding to a float, can make a near miss look like 1, and a gauge
  // must never show full short of its target.
  constexpr float kNearlyFull = 1 - std::numeric_limits<float>::epsilon() / 2;
  return rounded >= 1 && !CanSubValue(a, b) ? kNearlyFull : rounded;
}

Groups Div10Value(const Groups& a) {
  Groups tenth = a;
  int remainder = 0;
  // Long division from the top group down: in {345, 12}, 12 gives 1 remainder 2, then 2345 gives
  // 234, so the result is {234, 1}.
  for (auto group = tenth.rbegin(); group != tenth.rend(); ++group) {
    const int dividend = remainder * kBase + *group;
    *group = dividend / 10;
    remainder = dividend % 10;
  }
  return Reunit(tenth);
}

std::string ListToString(const Groups& a) {
  if (a.empty()) throw std::invalid_argument("An amount needs at least one group");
  if (a.size() == 1) return std::to_string(a[0]);
  const int unit = static_cast<int>(a.size()) - 1;
  // Dividing the second group by 10 cuts its last digit, and the padding keeps a leading zero:
  // {45, 3} becomes "3.04a".
  return fmt::format("{}.{:02}{}", a.back(), a[unit - 1] / 10, NumberToUnit(unit));
}

// Reads digits, an optional fraction and unit letters in that order, and anything left over is an
// error. "1.5a" gives whole 1, fraction "500" and unit 1, so {500, 1}.
Groups StringToList(std::string_view text) {
  std::string_view rest = text;
  const std::string digits = TakeWhile(rest, IsDigit);
  std::string fraction;
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    fraction = TakeWhile(rest, IsDigit);
    if (fraction.empty()) FailConversion(text);
  }
  std::string letters = TakeWhile(rest, IsLetter);

  int whole = 0;
  // Reports an error both for missing digits and for a number too large for an int.
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  if (parsed.ec != std::errc() || !rest.empty() || letters.size() > kMaxUnitLetters) {
    FailConversion(text);
  }

  for (char& letter : letters) letter = static_cast<char>(std::tolower(letter));
  const int unit = UnitToNumber(letters);
  Groups groups(unit + 1);
  groups[unit] = whole;
  // Pads or cuts to one full group, so "5" means 500 and "05" means 50. Without a unit there is no
  // lower group and the fraction is ignored.
  fraction.resize(kGroupDigits, '0');
  if (unit > 0) groups[unit - 1] = std::stoi(fraction);
  // The whole part may exceed 999: "1500" starts as {1500} and becomes {500, 1}.
  return Reunit(groups);
}

std::string NumberToUnit(int unit) {
  std::string letters;
  for (; unit > 0; unit = (unit - 1) / kLetterCount) {
    // These digits run from 1 to 26 with no zero, so one is taken off before each division: 27
    // gives "a", then 26 / 26 = 1 gives another "a".
    letters.insert(letters.begin(), static_cast<char>('a' + (unit - 1) % kLetterCount));
  }
  return letters;
}

int UnitToNumber(std::string_view letters) {
  // Up to this limit, one more letter can't overflow an int.
  constexpr int kLimit = (std::numeric_limits<int>::max() - kLetterCount) / kLetterCount;
  int unit = 0;
  for (const char letter : letters) {
    if (letter < 'a' || letter > 'z' || unit > kLimit) {
      throw std::invalid_argument("Invalid input string");
    }
    unit = unit * kLetterCount + (letter - 'a' + 1);
  }
  return unit;
}

int UpgradeRemainder(int level, std::span<const int> upgradeInterval) {
  if (upgradeInterval.empty()) throw std::invalid_argument("An upgrade needs a period");
  const int period = upgradeInterval.front();
  return period == 0 ? level : level % period;
}

// Item 0 matches at the end of each period and later items match places within it. With {10, 5},
// level 20 gives 0, level 15 gives 1 and level 13 gives -1.
int UpgradeIndex(int level, std::span<const int> upgradeInterval) {
  const int remainder = UpgradeRemainder(level, upgradeInterval);
  if (remainder == 0) return 0;
  const auto found = std::find(upgradeInterval.begin() + 1, upgradeInterval.end(), remainder);
  return found == upgradeInterval.end() ? -1 : static_cast<int>(found - upgradeInterval.begin());
}

float ValueWeight(int level, float valueWeight, std::span<const float> upgradeWeight,
                  std::span<const int> upgradeInterval) {
  if (upgradeWeight.size() != upgradeInterval.size()) {
    throw std::invalid_argument("Every upgrade interval needs a weight");
  }
  const int index = UpgradeIndex(level, upgradeInterval);
  return index < 0 ? valueWeight : upgradeWeight[index];
}

Groups CalculateValue(int currentLevel, std::string_view valueBase, float valueWeight,
                      const std::vector<float>& upgradeWeight,
                      const std::vector<int>& upgradeInterval) {
  if (currentLevel <= 0) return {0};
  Groups value = StringToList(valueBase);
  // Level 3 applies the factors of levels 1 and 2. Each step rounds to a whole amount, so one
  // multiplication by their product could end elsewhere.
  for (int level = 1; level < currentLevel; ++level) {
    MulValue(value, ValueWeight(level, valueWeight, upgradeWeight, upgradeInterval));
  }
  return value;
}

Groups CalculateValue(int currentLevel, std::string_view valueBase, float valueWeight,
                      float upgradeWeight, int upgradeInterval) {
  return CalculateValue(currentLevel, valueBase, valueWeight, std::vector{upgradeWeight},
                        std::vector{upgradeInterval});
}

Groups CalculatePrice(int currentLevel, std::string_view priceBase,
                      const std::function<float(int level)>& priceWeight) {
  if (currentLevel < 0) return {0};
  Groups price = StringToList(priceBase);
  // Includes the current level, unlike CalculateValue: level 0 costs the base price and level 2
  // applies the weights of 1 and 2.
  for (int level = 1; level <= currentLevel; ++level) MulValue(price, priceWeight(level));
  return price;
}

}  // namespace common::ListedIntExpression
