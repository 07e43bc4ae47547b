/*
 * Buys decorations through their data rows and checks what follows in the field: the entity shown,
 * the fish paid each second, the counter text and the unlock toasts. The rows send the news, and
 * the tests listen for earnings and toasts or read the manager's fields.
 */
#include "game/field/deco/deco_manager.h"

#include "data/tables/data_deco.h"
#include "engine/text/text.h"
#include "game/field/entity.h"
#include "game/field/tomb/tomb.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace testing;
using data::DataDeco;
using DecoTest = test::FieldTest;

TEST_F(DecoTest, ABoughtOneAppearsAndPaysEverySecondInEitherTheme) {
  StartWith({{"deco_1", 0}});
  Give(CurrencyType::Heart, "1z");
  const Entity& candles = *Find<DecoManager>().decoList[0];
  EXPECT_FALSE(candles.IsActive());

  DataDeco::Get("deco_1")->LevelUp();
  const Groups perSecond = DataDeco::Get("deco_1")->CurrentValue().BaseValue();
  const test::Earnings earned;
  Seconds(2.2f);
  EXPECT_TRUE(candles.IsActive());
  // 2.2 seconds hold two whole payments. Two more seconds in the other theme bring the total to
  // four, though the candles are no longer live there.
  EXPECT_THAT(earned.Of(CurrencyType::Fish), Contains(perSecond).Times(2));

  SwitchTheme(2);
  Seconds(2);
  EXPECT_FALSE(candles.IsLive());
  EXPECT_THAT(earned.Of(CurrencyType::Fish), Contains(perSecond).Times(4));
}

TEST_F(DecoTest, TheCounterFollowsLevelsAndBonusesDuringAFever) {
  StartWith({{"deco_1", 5}});
  Give(CurrencyType::Heart, "1z");
  StartFever();
  // Bought after the fever began, so the counter has to take up the new level and still apply the
  // fever's weight.
  DataDeco::Get("deco_1")->LevelUp();
  const Groups super =
      Times(DataDeco::Get("deco_1")->CurrentValue().BaseValue(), Config("super_sec_weight"));
  const engine::Text& counter = *Find<DecoManager>().fishPerSecText;
  EXPECT_EQ(counter.GetText(), ListedIntExpression::ListToString(super));

  EventManager::TriggerEvent(
      BonusChangeEventMessage{.BonusType = BonusType::BonusFishPerSec, .Weight = 2});
  EXPECT_EQ(counter.GetText(), ListedIntExpression::ListToString(Times(super, 2.0f)));
}

TEST_F(DecoTest, AnUnlockThatUnlocksTheNextRowSkipsAndRepeatsNone) {
  StartWith({{"deco_1", 1}});
  Give(CurrencyType::Heart, "1z");
  const auto& rows = DataDeco::Get(1);
  // Rewrites the loaded rows in place. Row numbers start at 0, so row 1 is deco_2.
  const auto waitFor = [&](int row, const char* target, int level) {
    rows[row]->unlock_target = target;
    rows[row]->unlock_level = level;
  };
  waitFor(1, "deco_4", 0);
  waitFor(2, "deco_1", 2);
  waitFor(3, "deco_3", 0);
  waitFor(4, "deco_1", 2);

  const test::Heard<ToastEventMessage> toasts;
  // Level 2 of deco_1 unlocks rows 2 and 4. Row 2 is deco_3, which lets row 3 (deco_4) open, and
  // that in turn opens row 1 (deco_2), a row before it. Four rows unlock, so there must be four
  // toasts, even where a row is met twice.
  rows[0]->LevelUp();
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(rows[row]->Level(), 0) << row;
  EXPECT_THAT(toasts, SizeIs(4));
}

}  // namespace
}  // namespace game
