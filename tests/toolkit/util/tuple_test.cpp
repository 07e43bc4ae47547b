/*
 * Checks that tuples compare by their items and item types, hash to fixed values, and hand their
 * items out in order.
 */
#include "toolkit/util/tuple.h"

#include <gtest/gtest.h>

#include <climits>

namespace toolkit {
namespace {

TEST(TupleTest, EqualityNeedsTheSameItemsAndTypes) {
  const auto pair = Tuple<>::Create(1, 2);
  EXPECT_TRUE(pair.Equals(Tuple<>::Create(1, 2)));
  EXPECT_FALSE(pair.Equals(Tuple<>::Create(1, 3)));
  EXPECT_FALSE(pair.Equals(Tuple<>::Create(1, 2L)));
  EXPECT_TRUE(Tuple<>::Create(1, 2, 3) != Tuple<>::Create(1, 2, 4));
}

TEST(TupleTest, HashesWrapAndCountAnAbsentItemAsZero) {
  // The hash starts at 17 and becomes hash * 23 + item for each item: 17 * 23 + 1 = 392, then 392
  // * 23 + 2 = 9018.
  EXPECT_EQ(Tuple<>::Create(1, 2).GetHashCode(), 8993 + 23 + 2);
  EXPECT_EQ(Tuple<>::Create(0, INT_MAX).GetHashCode(), INT_MIN + 8992);
  EXPECT_EQ(Tuple<>::Create(1, std::optional<int>(), 3).GetHashCode(), 206839 + 529 + 3);
}

TEST(TupleTest, ItemsComeOutInOrder) {
  EXPECT_EQ(Tuple<>::Create(1, std::string("x")).ToString(), "Tuple(1, x)");
  int digits = 0;
  Tuple<>::Create(1, 2, 3).Unpack([&](int a, int b, int c) { digits = 100 * a + 10 * b + c; });
  EXPECT_EQ(digits, 123);
}

}  // namespace
}  // namespace toolkit
