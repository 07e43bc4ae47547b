/*
 * Checks where the cat list stands when it opens, which tab carries a badge, and that closing ends
 * a held purchase. ReopenedOffset is the probe for the first: it closes the pop-up, waits for it
 * to go, and returns the scroll position with which it comes back.
 */
#include "game/ui/popups/pop_up_ghost.h"

#include "data/tables/data_ghost.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/rows/entity_view.h"
#include "support/shop_test.h"

namespace game {
namespace {

using common::CurrencyType;

class PopUpGhostTest : public test::ShopTest {
 protected:
  float ReopenedOffset() {
    Find<PopUpGhost>().Close();
    Seconds(0.6f);
    return Open<PopUpGhost>().content->position.y;
  }
};

TEST_F(PopUpGhostTest, OpensAtTheTopmostAffordableRowOrWhereItWasLeft) {
  StartWith({{"ghost_1", 1001}, {"ghost_2", 1001}, {"ghost_3", 1}, {"ghost_4", 1}});
  auto& popUp = Open<PopUpGhost>();
  // Moves the list as a drag would. With no row affordable, this position must survive the
  // reopening.
  popUp.content->position.y = 70;
  EXPECT_EQ(ReopenedOffset(), 70);

  // A special that can be bought puts the badge up, but is on the other page.
  SetBalance(CurrencyType::Bell, "100");
  ASSERT_TRUE(HasBadge(*popUp.openButton));
  popUp.content->position.y = 40;
  EXPECT_EQ(ReopenedOffset(), 40);

  Give(CurrencyType::Fish, "1d");
  // The first two cats are at their maximum, so the topmost affordable row is ghost_3 at index 2,
  // two gaps down.
  EXPECT_EQ(ReopenedOffset(), 2 * popUp.gap);
  popUp.ShowFirstRow();
  EXPECT_TRUE(CanPress(RowAt<EntityView>(*popUp.content, 0).upgradeBtn->GetNode()));
}

TEST_F(PopUpGhostTest, NeverOpensPastTheEndOfTheList) {
  StartWith({{"ghost_10", 0}});
  auto& popUp = Find<PopUpGhost>();
  Give(CurrencyType::Fish, "1j");
  popUp.Open();
  EXPECT_GT(popUp.content->position.y, 0);
  // The last row cannot be scrolled to the top without leaving empty space below, so the offset
  // stops at the list's maximum.
  EXPECT_EQ(popUp.content->position.y, popUp.scrollRect->MaxOffset());
}

TEST_F(PopUpGhostTest, OnlyTheOtherPagesTabHasABadgeAndThePageIsKept) {
  StartWith({{"ghost_1", 500}});
  SetBalance(CurrencyType::Bell, "100");
  auto& popUp = Open<PopUpGhost>();
  EXPECT_TRUE(HasBadge(*popUp.openButton));
  EXPECT_TRUE(HasBadge(*popUp.specialButton));
  EXPECT_FALSE(HasBadge(*popUp.normalButton));
  EXPECT_EQ(popUp.ghostCounterText->GetText(), "1/10");

  Press(*popUp.specialButton);
  // Now the special page is open and the fish make a normal row affordable, so the badge changes
  // sides. The counter of 0/4 shows that reopening kept the page.
  Give(CurrencyType::Fish, "1b");
  ReopenedOffset();
  EXPECT_FALSE(HasBadge(*popUp.specialButton));
  EXPECT_TRUE(HasBadge(*popUp.normalButton));
  EXPECT_EQ(popUp.ghostCounterText->GetText(), "0/4");
}

TEST_F(PopUpGhostTest, ClosingEndsAHold) {
  StartWith({{"ghost_1", 1}});
  Give(CurrencyType::Fish, "1c");
  auto& popUp = Open<PopUpGhost>();
  // Pressed by a direct call with no release to follow, so only Close can end the hold.
  RowAt<EntityView>(*popUp.content, 0).upgradeBtn->OnPointerDown();
  Seconds(0.45f);
  popUp.Close();
  Seconds(1);
  // One purchase from level 1 before the close, and none in the second after it.
  EXPECT_EQ(data::DataGhost::Get("ghost_1")->Level(), 2);
}

}  // namespace
}  // namespace game
