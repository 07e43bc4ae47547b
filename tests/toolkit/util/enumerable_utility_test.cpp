/*
 * Checks the range helpers of EnumerableUtility by the elements they produce. Collect copies a
 * range into a vector, which runs it to its end, so a test on an endless source has to cut the
 * range first.
 */
#include "toolkit/util/enumerable_utility.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace toolkit {
namespace {

using Ints = std::vector<int>;
using MaybeInts = std::vector<std::optional<int>>;

template <typename Range>
auto Collect(Range&& range) {
  std::vector<std::ranges::range_value_t<Range>> elements;
  std::ranges::copy(range, std::back_inserter(elements));
  return elements;
}

TEST(EnumerableUtilityTest, IntersperseOnlySeparatesNeighbours) {
  EXPECT_EQ(Collect(EnumerableUtility::Intersperse(Ints{}, 0)), Ints{});
  EXPECT_EQ(Collect(EnumerableUtility::Intersperse(Ints{1}, 0)), Ints{1});
  auto spaced = EnumerableUtility::Intersperse(Ints{1, 2, 3}, 0);
  EXPECT_EQ(Collect(spaced), (Ints{1, 0, 2, 0, 3}));
  // A second pass must give the same elements, so iterating may leave no state behind in the view.
  EXPECT_EQ(Collect(spaced), (Ints{1, 0, 2, 0, 3}));
}

TEST(EnumerableUtilityTest, IntersperseIsLazy) {
  // The source has no end, so a version that read its whole input up front would never finish.
  auto endless = EnumerableUtility::Intersperse(std::views::iota(1), 0);
  EXPECT_EQ(Collect(endless | std::views::take(4)), (Ints{1, 0, 2, 0}));
}

TEST(EnumerableUtilityTest, NullsAreLeftOut) {
  const Ints numbers{4};
  EXPECT_EQ(Collect(EnumerableUtility::EmptyIfNull(&numbers)), numbers);
  EXPECT_TRUE(EnumerableUtility::EmptyIfNull<Ints>(nullptr).empty());
  const std::vector<const Ints*> pointers{nullptr, &numbers, nullptr};
  EXPECT_EQ(Collect(EnumerableUtility::WhereNotNull(pointers)), std::vector{&numbers});
  EXPECT_EQ(Collect(EnumerableUtility::WhereNotNull(MaybeInts{{}, 0, {}, 2})), (Ints{0, 2}));
}

TEST(EnumerableUtilityTest, ASumNeedsEveryValueAndMustFit) {
  EXPECT_EQ(EnumerableUtility::NullableSum(MaybeInts{}), 0);
  EXPECT_EQ(EnumerableUtility::NullableSum(MaybeInts{1, 2, 3}), 6);
  // The empty element wins: 1 + INT_MAX doesn't fit in an int, yet the sum is absent instead of
  // throwing.
  EXPECT_EQ(EnumerableUtility::NullableSum(MaybeInts{1, {}, INT_MAX}), std::nullopt);
  EXPECT_THROW(EnumerableUtility::NullableSum(MaybeInts{INT_MAX, 1}), std::overflow_error);
  // These values and their sum are exact in binary, so plain equality will do.
  EXPECT_EQ(EnumerableUtility::NullableSum(std::vector<std::optional<double>>{0.5, 0.25}), 0.75);
}

TEST(EnumerableUtilityTest, JoinKeepsEmptyTexts) {
  // The empty first text still gets its separator, hence the leading dash.
  EXPECT_EQ(EnumerableUtility::Join(std::vector{"", "a", "b"}, "-"), "-a-b");
  EXPECT_EQ(EnumerableUtility::Join(std::vector<std::string>{}, "-"), "");
}

}  // namespace
}  // namespace toolkit
