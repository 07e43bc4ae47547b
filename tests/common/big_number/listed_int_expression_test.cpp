/*
 * Checks arithmetic on numbers of any size, kept as lists of groups of three digits with the
 * lowest group first: {500, 1} is 1500. In a valid list each group is from 0 to 999 and the top
 * group is not 0, except in the single {0}. The operations must return such lists, because
 * comparison, text and validity rest on that one form. Adding and subtracting change their first
 * argument, so tests that need the old value copy it.
 */
#include "common/big_number/listed_int_expression.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace common::ListedIntExpression {
namespace {

// Takes the list by value, so a case can write it in braces. The factor keeps its type, so int and
// float each reach their own overload.
template <typename Factor>
Groups Times(Groups value, Factor factor) {
  return MulValue(value, factor);
}

TEST(ListedIntExpression, CarriesAndBorrowsAcrossGroups) {
  const struct {
    Groups a, b, sum;
  } cases[] = {{{999}, {1}, {0, 1}},
               {{999, 999}, {1}, {0, 0, 1}},
               {{0}, {5, 1}, {5, 1}},
               {{7}, {995, 999, 3}, {2, 0, 4}}};
  for (const auto& [a, b, sum] : cases) {
    Groups value = a;
    EXPECT_EQ(AddValue(value, b), sum);
    // Subtracting from the sum must lead back to a exactly, which includes dropping top groups
    // that became 0.
    EXPECT_EQ(SubValue(value, b), a);
  }
}

TEST(ListedIntExpression, NeverFallsBelowZero) {
  Groups value{999};
  EXPECT_TRUE(CanSubValue(value, value));
  // 2000 - 1999 is allowed although the lowest group alone is too small, so single groups cannot
  // decide it.
  EXPECT_TRUE(CanSubValue(Groups{0, 2}, Groups{999, 1}));
  EXPECT_FALSE(CanSubValue(Groups{0, 1}, 1500));
  EXPECT_THROW(SubValue(value, Groups{0, 1}), std::invalid_argument);
  // The refused subtraction must leave the value untouched.
  EXPECT_EQ(value, Groups{999});
}

TEST(ListedIntExpression, MultipliesWithHalvesToEven) {
  EXPECT_EQ(Times({0, 3}, 1.5f), (Groups{500, 4}));
  // 0.5 goes to 0 and, in the next case, 1.5 goes to 2: a half goes to the even neighbour.
  EXPECT_EQ(Times({1}, 0.5f), Groups{0});
  EXPECT_EQ(Times({3}, 0.5f), Groups{2});
  EXPECT_EQ(Times({0, 0, 1}, 0.25f), (Groups{0, 250}));
  EXPECT_EQ(Times({5, 5}, 0), Groups{0});
}

TEST(ListedIntExpression, SurvivesLargeFactorsAndRefusesBadOnes) {
  // 999 * 2,000,000,000 = 1,998,000,000,000, far beyond 32 bits, so a carry can fill several new
  // groups.
  EXPECT_EQ(Times({999}, 2'000'000'000), (Groups{0, 0, 0, 998, 1}));
  // 512,000 * 2^32 is about 2.199 * 10^15; the text cuts it to 2.19 and does not round up.
  EXPECT_EQ(ListToString(Times({0, 512}, 0x1p32f)), "2.19e");
  EXPECT_EQ(ListToString(Times({999}, std::numeric_limits<float>::max())), "339.94m");
  EXPECT_THROW(Times({1}, -1), std::invalid_argument);
  for (const float factor :
       {-0.5f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(Times({1}, factor), std::invalid_argument);
  }
}

TEST(ListedIntExpression, Divides) {
  EXPECT_EQ(Div10Value({5}), Groups{0});
  // 12 / 10 leaves 1 and a remainder of 2, which goes down to the next group: 2500 / 10 = 250.
  // What is left at the bottom is dropped.
  EXPECT_EQ(Div10Value({500, 12}), (Groups{250, 1}));
  EXPECT_EQ(Div10Value({0, 0, 5}), (Groups{0, 500}));
}

// A gauge must not look full before its target, nor empty when it is nearly there.
TEST(ListedIntExpression, RatiosHoldForAnyTwoAmounts) {
  // Works down from the top group in double precision, as an independent measure: {200, 1} becomes
  // 1 * 1000 + 200.
  const auto exact = [](const Groups& n) {
    double value = 0;
    for (auto group = n.rbegin(); group != n.rend(); ++group) value = value * 1000 + *group;
    return value;
  };
  const struct {
    Groups a, b;
  } cases[] = {
      {{500}, {0, 2}},
      {{200, 1}, {500, 1}},
      {{999, 1}, {0, 2}},
      {{999, 1}, {0, 4}},
      {{999}, {0, 0, 1}},
      {{1}, {0, 0, 1}},
      {{0}, {7}},
      {{999, 999, 1}, {0, 0, 2}},
      {{1, 0, 0, 500}, {2, 0, 0, 500}},
      {{456, 123, 999}, {0, 0, 0, 1}},
      {{0, 0, 0, 1}, {1, 0, 0, 0, 1}},
      {{7}, {7}},
  };
  for (const auto& [a, b] : cases) {
    SCOPED_TRACE(ListToString(a) + " of " + ListToString(b));
    EXPECT_NEAR(DivValue(a, b), exact(a) / exact(b), 0.01);
  }
  // Short of the target is never full, though the top groups agree or the float rounds up.
  for (const auto& [a, b] : {std::pair<Groups, Groups>{{999, 1}, {0, 2}},
                             {{998, 5, 1}, {999, 5, 1}},
                             {{999, 999, 999, 999}, {0, 0, 0, 0, 1}},
                             {{0, 0, 0, 7}, {1, 0, 0, 7}}}) {
    EXPECT_LT(DivValue(a, b), 1) << ListToString(a) << " of " << ListToString(b);
  }
  EXPECT_NEAR(DivValue({1, 1, 1}, {5}), 1001001 / 5.0, 1) << "callers clamp what is over";
  // A target of zero counts as reached, so nothing is divided by zero.
  EXPECT_EQ(DivValue({5}, {0}), 1);
}

TEST(ListedIntExpression, FormatsWithoutRounding) {
  EXPECT_EQ(ListToString({0}), "0");
  // 12,059 is 12.059a, and the third decimal is cut off.
  EXPECT_EQ(ListToString({59, 12}), "12.05a");
  EXPECT_EQ(ListToString({999, 999, 999}), "999.99b");
  // Units count like spreadsheet columns, with no letter for zero: "ba" is 2 * 26 + 1 = 53 and
  // "zz" is 26 * 26 + 26 = 702.
  for (const auto& [unit, letters] :
       {std::pair{0, ""}, {26, "z"}, {27, "aa"}, {53, "ba"}, {702, "zz"}, {703, "aaa"}}) {
    EXPECT_EQ(NumberToUnit(unit), letters);
    EXPECT_EQ(UnitToNumber(letters), unit);
  }
}

TEST(ListedIntExpression, ParsesToNormalisedLists) {
  // Whatever lies below one is dropped: "12.7" gives 12, and "1.2349a" is 1234.9 and gives 1234.
  // Letters may be of either case, and zero with a unit shrinks to {0}.
  const std::pair<const char*, Groups> cases[] = {
      {"12.7", {12}},           {"1500", {500, 1}},    {"1.05a", {50, 1}}, {"1.5A", {500, 1}},
      {"12.34b", {0, 340, 12}}, {"1.2349a", {234, 1}}, {"0.5b", {0, 500}}, {"0c", {0}}};
  for (const auto& [text, groups] : cases) EXPECT_EQ(StringToList(text), groups) << text;
  // A point needs digits on both sides, and a number or unit that is too long is refused instead
  // of wrapping round.
  for (const char* text : {"", "abc", "-1", "1.", ".5a", "1 a", "1a1", "99999999999", "1zzzzzzz"}) {
    EXPECT_THROW(StringToList(text), std::invalid_argument) << text;
  }
}

TEST(ListedIntExpression, KnowsAValidListFromADamagedOne) {
  EXPECT_TRUE(IsValid({0}));
  EXPECT_TRUE(IsValid({0, 999}));
  for (const Groups& groups : {Groups{}, Groups{-1}, Groups{1000}, Groups{5, 0}}) {
    EXPECT_FALSE(IsValid(groups));
  }
}

TEST(ListedIntExpression, FollowsTheCurves) {
  const std::vector weights{3.0f, 2.0f};
  const std::vector intervals{10, 5};
  // Level 10 is a multiple of both intervals and takes the weight of the first. Level 12 fits
  // neither and gets the default.
  for (const auto& [level, weight] : {std::pair{10, 3.0f}, {15, 2.0f}, {12, 1.1f}}) {
    EXPECT_EQ(ValueWeight(level, 1.1f, weights, intervals), weight);
  }
  EXPECT_EQ(CalculateValue(0, "7", 1, weights, intervals), Groups{0});
  EXPECT_EQ(CalculateValue(10, "7", 1, weights, intervals), Groups{14});
  // A level's weight counts from the next level on. Level 10 has only the doubling of level 5
  // behind it, 7 * 2 = 14; level 11 also has the tripling of level 10, 14 * 3 = 42.
  EXPECT_EQ(CalculateValue(11, "7", 1, weights, intervals), Groups{42});
  // An interval of -1 applies the weight at every level: three steps lead to level 4, and 7 * 2 *
  // 2 * 2 = 56.
  EXPECT_EQ(CalculateValue(4, "7", 1, 2, -1), Groups{56});
  EXPECT_EQ(CalculateValue(9, "7", 1, weights, {0, 4}), Groups{14});

  // Factors 1, 2 and 3 for levels 0, 1 and 2, so level 0 costs just the base price.
  const auto byLevel = [](int level) { return static_cast<float>(level + 1); };
  EXPECT_EQ(CalculatePrice(-1, "10", byLevel), Groups{0});
  EXPECT_EQ(CalculatePrice(0, "10", byLevel), Groups{10});
  EXPECT_EQ(CalculatePrice(2, "10", byLevel), Groups{60});
}

}  // namespace
}  // namespace common::ListedIntExpression
