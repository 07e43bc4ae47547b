/*
 * Checks the rows of the cat and decoration lists: what a row shows at each stage of its entity,
 * and what pressing or holding its button does. Levels come from the save and money from Give,
 * after which the tests read the row's own widgets. The last test changes themes back and forth to
 * see that reused rows carry nothing over from their earlier entity.
 */
#include "game/ui/rows/entity_view.h"

#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "engine/widgets/image.h"
#include "game/field/entity_manager.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "support/shop_test.h"

namespace game {
namespace {

using common::CurrencyType;
using data::DataDeco;
using data::DataGhost;

class EntityViewTest : public test::ShopTest {
 protected:
  EntityView& Cat(std::size_t index) {
    return RowAt<EntityView>(*Find<PopUpGhost>().content, index);
  }
};

TEST_F(EntityViewTest, ShowsEachStageOfItsEntity) {
  StartWith({{"ghost_1", 1001}, {"ghost_2", 25}, {"ghost_3", 3}, {"ghost_4", 0}});
  Give(CurrencyType::Fish, "1zz");
  // One entry for each of the first five rows. The first four follow the saved levels, and the
  // fifth cat is still locked, so it offers nothing however many fish there are.
  const struct {
    const char* level;
    const char* label;
    bool hasGauge;
    bool isAvailable;
  } stages[] = {{"LV.MAX", "text_button_level_max", false, false},
                {"LV.25", "text_button_upgrade", true, true},
                {"LV.3", "text_button_level_up", true, true},
                {"", "text_button_create", false, true},
                {"", "text_none", false, false}};
  for (std::size_t i = 0; i < std::size(stages); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cat(i).levelText->GetText(), stages[i].level);
    EXPECT_EQ(Label(*Cat(i).upgradeBtn), stages[i].label);
    EXPECT_EQ(Cat(i).levelGaugeBox->IsActive(), stages[i].hasGauge);
    EXPECT_EQ(Cat(i).upgradeBtn->Interactable(), stages[i].isAvailable);
  }
  // Level 25 fills the gauge, and it is there that the button says upgrade and not level up.
  EXPECT_EQ(Cat(1).levelGauge->fillAmount, 1);
  // At the maximum there is no further gain to announce, so the amount has no plus sign.
  EXPECT_THAT(Cat(0).amountText->GetText(), testing::Not(testing::HasSubstr("+")));
}

TEST_F(EntityViewTest, HoldingBuysOnAndUnlocksTheNextRowAtItsLevel) {
  StartWith({{"ghost_1", 22}});
  Give(CurrencyType::Fish, "1c");
  Open<PopUpGhost>();
  // A row unlocks only by the entity it waits for, so the tomb does not open it even at 999.
  EXPECT_FALSE(Cat(1).CheckUnlock("tomb", 999));
  Press(*Cat(0).upgradeBtn);
  EXPECT_EQ(DataGhost::Get("ghost_1")->Level(), 23);
  EXPECT_TRUE(Cat(1).lockObject->IsActive());

  Hold(ScreenPoint(Cat(0).upgradeBtn->GetNode()), 1);
  // The hold must carry on from 23 past the level that opens the second row, so buying does not
  // stop at the unlock.
  EXPECT_GT(DataGhost::Get("ghost_1")->Level(), 26);
  EXPECT_FALSE(Cat(1).lockObject->IsActive());
  EXPECT_EQ(Label(*Cat(1).upgradeBtn), "text_button_create");
}

TEST_F(EntityViewTest, APressThatBuildsBuysNothingMore) {
  StartWith({{"ghost_1", 1}});
  Give(CurrencyType::Heart, "1c");
  auto& popUp = Open<PopUpDeco>();
  Hold(ScreenPoint(RowAt<EntityView>(*popUp.content, 0).upgradeBtn->GetNode()), 2);
  // The first purchase builds the decoration and closes the pop-up; the rest of the two-second
  // hold must not raise it to level 2.
  EXPECT_EQ(DataDeco::Get("deco_1")->Level(), 1);
  EXPECT_FALSE(popUp.IsOpen());
}

TEST_F(EntityViewTest, PooledRowsComeBackAsNew) {
  StartWith({{"ghost_1", 1001}, {"ghost_2", 7}, {"ghost_11", 1}});
  // The switches send rows through reuse several times and end on theme 2, whose first row is
  // ghost_11.
  for (const int theme : {2, 1, 2, 1, 2}) {
    Find<EntityManager>().ChangeTheme(theme);
    Frames(2);
  }
  Give(CurrencyType::Fish, "1g");
  Open<PopUpGhost>();
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cat(i).TopY(), 150 * i);
    // Only ghost_11 has been built, so any label or badge on a later row would be left over from
    // theme 1.
    EXPECT_EQ(Label(*Cat(i).upgradeBtn), i == 0 ? "text_button_level_up" : "text_none");
    EXPECT_EQ(Cat(i).IsBadgeActive(), i == 0);
  }
  engine::Node& button = Cat(0).upgradeBtn->GetNode();
  Tap(button);
  Frames(3);
  EXPECT_GT(button.scale.x, 1) << "a reused button still bounces";
  EXPECT_EQ(DataGhost::Get("ghost_11")->Level(), 2);

  Find<EntityManager>().ChangeTheme(1);
  // The tutorial finds its target by name, so after the return to theme 1 that name must belong to
  // the button now in row 0.
  EXPECT_EQ(Cat(0).upgradeBtn->GetNode().Get<TutorialObject>(),
            TutorialObject::Find("GhostUpgrade"));
}

}  // namespace
}  // namespace game
