/*
 * Checks the amounts built on group lists: the text must be fresh when the update callback runs,
 * and a weight changes what is shown but not what is added elsewhere.
 */
#include "common/big_number/listed_int.h"

#include <gtest/gtest.h>

#include "common/big_number/layered_listed_int.h"

namespace common {
namespace {

TEST(ListedInt, ReportsEveryChangeWithItsTextAlreadyFresh) {
  ListedInt amount({999});
  std::vector<std::string> shown;
  // The callback also runs at once when it is set, hence the leading "999".
  amount.SetUpdate([&] { shown.push_back(amount.FormattedValue()); });
  amount.Add(Groups{1});
  amount.Mul(1.5f);
  amount.Sub({600});
  amount.ChangeValue({7});
  amount.Clear();
  EXPECT_EQ(shown, (std::vector<std::string>{"999", "1.00a", "1.50a", "900", "0"}));
}

TEST(LayeredListedInt, ShowsTheWeightedValueButAddsTheBase) {
  LayeredListedInt income("10a");
  EXPECT_EQ(income.WeightedValue(), (Groups{0, 10}));
  // A weight this close to 1 counts as 1; applied, it would give 10,005, or {5, 10}.
  income.SetWeight(1.0005f);
  EXPECT_EQ(income.WeightedValue(), (Groups{0, 10}));

  income.SetWeight(1.5f);
  income.Add(Groups{0, 2});
  // (10,000 + 2,000) * 1.5 = 18,000, while the total below receives the unweighted 12,000.
  EXPECT_EQ(income.FormattedValue(), "18.00a");

  ListedInt total;
  total.Add(income);
  EXPECT_EQ(total.BaseValue(), (Groups{0, 12}));
}

}  // namespace
}  // namespace common
