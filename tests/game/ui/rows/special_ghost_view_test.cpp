/*
 * Presses the buttons of the special cats, each of which is come by in its own way: bought with
 * bells, earned on the map, or claimed as a prize. OpenAtRow opens the list at its special page
 * and returns the button of one row, and the tests then compare the saved level.
 */
#include "game/ui/rows/special_ghost_view.h"

#include "data/tables/data_special_ghost.h"
#include "game/progress/map/pop_up_map.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "support/shop_test.h"

namespace game {
namespace {

using common::CurrencyType;
using data::DataSpecialGhost;

class SpecialGhostViewTest : public test::ShopTest {
 protected:
  ColoredButton& OpenAtRow(std::size_t index) {
    auto& popUp = Open<PopUpGhost>();
    Press(*popUp.specialButton);
    return *RowAt<SpecialGhostView>(*popUp.specialContent, index).button;
  }
};

TEST_F(SpecialGhostViewTest, SellsForTheFullPriceAndOnlyOnce) {
  StartWith();
  // One bell below the price of 100, so this press must leave the cat unsold.
  SetBalance(CurrencyType::Bell, "99");
  ColoredButton& button = OpenAtRow(0);
  Press(button);
  EXPECT_FALSE(HasBadge(button));
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_1")->Level(), DataSpecialGhost::kUnlocked);
  Give(CurrencyType::Bell, "1");
  EXPECT_TRUE(HasBadge(button));

  // Now 250 bells, enough to pay twice. The 150 left at the end show that the second tap was not
  // charged.
  Give(CurrencyType::Bell, "150");
  Press(button);
  Tap(button.GetNode());
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_1")->Level(), DataSpecialGhost::kOwned);
  EXPECT_EQ(Balance(CurrencyType::Bell), common::Groups{150});
  EXPECT_EQ(Label(button), "text_special_button_get");
}

TEST_F(SpecialGhostViewTest, AThemesRewardLeadsToTheMap) {
  StartWith({{"s_ghost_4", 0}});
  Press(OpenAtRow(3));
  EXPECT_FALSE(Find<PopUpGhost>().IsOpen());
  EXPECT_TRUE(Find<PopUpMap>().IsOpen());
  // The press only leads to the map and does not hand the cat over.
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_4")->Level(), DataSpecialGhost::kUnlocked);
}

TEST_F(SpecialGhostViewTest, APrizeThatNeverArrivedCanBeClaimed) {
  // The same saved 0 as for s_ghost_4 above, but here the press itself makes the cat owned.
  StartWith({{"s_ghost_3", 0}});
  Press(OpenAtRow(2));
  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_3")->Level(), DataSpecialGhost::kOwned);
}

}  // namespace
}  // namespace game
