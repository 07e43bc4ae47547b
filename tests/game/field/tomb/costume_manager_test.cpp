/*
 * Dresses the tomb from the costume tables and checks the tap income and the skins shown. Wear
 * buys and equips a row and sends the equip message, and TombManager, TombVisual and
 * CostumeManager are then asked for the outcome. The tests also restart, once to keep a full set
 * and once from a save whose slots are partly wrong.
 */
#include "game/field/tomb/costume_manager.h"

#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/field/tomb/tomb_visual.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace testing;

class CostumeTest : public test::FieldTest {
 protected:
  static void Wear(int id) {
    DataCostume& costume = *DataCostume::Get(id);
    costume.Buy(/*ignore=*/true);
    costume.Equip();
    // Carries the row's own part, name and skin, so that listeners see the same costume that was
    // just equipped.
    EventManager::TriggerEvent(CostumeEquipEventMessage{.PartType = costume.part,
                                                        .NameRef = costume.name_ref,
                                                        .SkinName = costume.skin_name,
                                                        .IsEquip = true});
  }
};

TEST_F(CostumeTest, ASetAddsItsBonusToItsPartsAndOutlastsARestart) {
  StartWith({{"tomb", 60}});
  const Groups bare = Find<TombManager>().FishPerTap();
  const DataCostumeSet& set = *DataCostumeSet::Get("set_picnic");
  ASSERT_EQ(set.set_bonus_type, BonusType::BonusFishPerTouch);

  // Bonuses of one type add up and do not multiply: two parts of 0.1 would give 1.2, not 1.21.
  // Parts with another bonus type leave the weight as it is.
  float weight = 1;
  for (int id = 1; id <= 4; ++id) {
    // Checked before the next part goes on, so the fourth pass still sees three parts and no set
    // bonus.
    EXPECT_EQ(Find<TombManager>().FishPerTap(), Times(bare, weight)) << id;
    Wear(id);
    const DataCostume& part = *DataCostume::Get(id);
    if (part.costume_bonus_type == set.set_bonus_type) weight += part.costume_bonus_multiple;
  }
  const Groups dressed = Times(bare, weight + set.set_bonus_multiple);
  EXPECT_EQ(Find<TombManager>().FishPerTap(), dressed);

  Kill();
  Start();
  EXPECT_EQ(Find<TombManager>().FishPerTap(), dressed);
  EXPECT_EQ(Find<CostumeManager>().CurrentFishSkin(), "picnic");

  // Costume 5 takes the head from costume 1, which falls back to owned. With the set broken, its
  // bonus must go too.
  Wear(5);
  EXPECT_THAT(Find<TombVisual>().CurrentSkin(),
              ElementsAre("head/sailor", "body/picnic", "hand/picnic"));
  EXPECT_EQ(DataCostume::Get(1)->Level(), DataCostume::kOwned);
  EXPECT_NE(Find<TombManager>().FishPerTap(), dressed);
}

TEST_F(CostumeTest, WhatIsUnknownUnownedOrOnTheWrongPartIsTakenOff) {
  EditSave([](engine::KeyValueStore& save) {
    // Slot 1 names an unknown costume, slot 2 is right, slot 3 holds one that is not owned, and
    // slot 4 holds costume_1, which belongs on the head. Just the body is kept.
    save.Set("currentCostume",
             std::map<int, std::string>{
                 {1, "gone"}, {2, "costume_2"}, {3, "costume_3"}, {4, "costume_1"}});
  });
  StartWith({{"costume_1", 2}, {"costume_2", 2}});
  EXPECT_THAT(Find<TombVisual>().CurrentSkin(),
              ElementsAre("head/basic", "body/picnic", "hand/basic"));
  EXPECT_EQ(Find<CostumeManager>().CurrentFishSkin(), "nor");
  // It began at level 2 but is worn nowhere now, so its level has to come down.
  EXPECT_EQ(DataCostume::Get(1)->Level(), DataCostume::kOwned);
}

}  // namespace
}  // namespace game
