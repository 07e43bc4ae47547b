/*
 * Works through the tomb's pop-up and the costume pop-up reached from its tiles. It covers
 * upgrades by holding, the path of a costume from bought to worn to taken off, paging through the
 * costumes, and the badge on an unseen prize. OpenCostume goes through a tile press, so each of
 * those tests also depends on the tiles being in order of id.
 */
#include "game/ui/popups/pop_up_tomb.h"

#include "data/tables/data_costume.h"
#include "data/tables/data_tomb.h"
#include "engine/animation/rig.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/rows/costume_box.h"
#include "support/shop_test.h"

namespace game {
namespace {

using common::CurrencyType;
using data::DataCostume;

class PopUpTombTest : public test::ShopTest {
 protected:
  // Ids count from 1 and rows from 0, so costume 2 is in row 1.
  CostumeBox& Tile(int id) { return RowAt<CostumeBox>(*Find<PopUpTomb>().content, id - 1); }

  PopUpCostume& OpenCostume(int id) {
    Open<PopUpTomb>();
    Press(*Tile(id).button);
    Seconds(0.6f);
    return Find<PopUpCostume>();
  }
};

TEST_F(PopUpTombTest, AHeldButtonStopsWhenTheFishRunOut) {
  StartWith();
  auto& popUp = Open<PopUpTomb>();
  SetBalance(CurrencyType::Fish, "1a");
  EXPECT_TRUE(HasBadge(*popUp.openButton));
  Hold(ScreenPoint(popUp.upgradeBtn->GetNode()), 3);
  // Only a range is checked: above 3 the hold must have repeated, and below 12 it must have
  // stopped for lack of fish.
  const int level = data::DataTomb::Get()->Level();
  EXPECT_GT(level, 3);
  EXPECT_LT(level, 12);
  EXPECT_EQ(popUp.levelText->GetText(), "LV." + std::to_string(level));
}

TEST_F(PopUpTombTest, ACostumeIsBoughtWornAndTakenOff) {
  StartWith();
  // One bell short of the price of 40, so the button is off until one more arrives, and buying
  // leaves exactly 0.
  SetBalance(CurrencyType::Bell, "39");
  ColoredButton& button = *OpenCostume(2).button;
  EXPECT_FALSE(button.Interactable());
  Give(CurrencyType::Bell, "1");
  EXPECT_TRUE(HasBadge(*Tile(2).button));

  Press(button);
  EXPECT_EQ(Balance(CurrencyType::Bell), common::Groups{0});
  // Changes the balance once more after the purchase; the label must go on offering to wear the
  // costume.
  Give(CurrencyType::Bell, "1");
  EXPECT_EQ(Label(button), "text_costume_button_equip");

  Press(button);
  EXPECT_EQ(DataCostume::Get(2)->Level(), DataCostume::kWorn);
  EXPECT_TRUE(Tile(2).equipObject->IsActive());
  EXPECT_THAT(Find<PopUpTomb>().tombGraphic->Skins(), testing::Contains("body/picnic"));

  Press(button);
  EXPECT_EQ(DataCostume::Get(2)->Level(), DataCostume::kOwned);
  EXPECT_THAT(Find<PopUpTomb>().tombGraphic->Skins(), testing::Contains("body/basic"));
}

TEST_F(PopUpTombTest, PagesWrapRoundAndLockedOnesSayWhatTheyNeed) {
  StartWith();
  PopUpCostume& popUp = OpenCostume(1);
  const auto label = [&] { return popUp.button->buttonText->GetText().GetText(); };
  EXPECT_EQ(label(), "Trophy: Knock Knock");
  // Back from costume_1 leads to costume_20 and forward from there to costume_1, so the pages wrap
  // both ways.
  Press(*popUp.prevButton);
  EXPECT_EQ(popUp.nameText->Key(), "costume_20");
  EXPECT_EQ(label(), "Needs Ermine Cape");
  Press(*popUp.nextButton);
  EXPECT_EQ(popUp.nameText->Key(), "costume_1");
  // The set list counts from 0, so index 2 is costume_3.
  Press(*popUp.setList[2]->button);
  EXPECT_EQ(popUp.nameText->Key(), "costume_3");
  EXPECT_EQ(popUp.bonusTypeText->GetText(), "Auto-tap speed +10%");
}

TEST_F(PopUpTombTest, APrizeHasABadgeUntilItIsLookedAt) {
  StartWith({{"costume_1", DataCostume::kOwned}});
  EXPECT_TRUE(HasBadge(*Tile(1).button));
  // Looking is enough to clear the badge; nothing is bought or worn.
  OpenCostume(1);
  EXPECT_FALSE(HasBadge(*Tile(1).button));
}

}  // namespace
}  // namespace game
