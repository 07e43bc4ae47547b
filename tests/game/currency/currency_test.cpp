/*
 * Checks how balances are changed, saved, shown and loaded. A balance is a list of groups of three
 * digits, the lowest first, so {0, 1} is 1000. Changes go in through Give or an event, and the
 * results are read from the running game, the save file or the text on screen.
 */
#include "game/currency/currency.h"

#include "data/tables/data_config.h"
#include "game/currency/currency_manager.h"
#include "game/currency/currency_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using testing::ElementsAre;

class CurrencyTest : public test::GameTest {
 protected:
  static Groups Saved(CurrencyType type) { return engine::SaveFile().GetInts(Name(type), {}); }

  std::string Shown(CurrencyType type) const {
    for (const Currency* currency : Find<CurrencyManager>().currencies) {
      if (currency->Type() == type) return currency->currencyUI->currencyText->GetText();
    }
    return "";
  }

  static void SpendBells(Groups amount) {
    EventManager::TriggerEvent(
        CurrencySpendEventMessage{.Type = CurrencyType::Bell, .Amount = std::move(amount)});
  }
};

TEST_F(CurrencyTest, ANewGameSavesItsStartingBalances) {
  Start();
  const auto configured = [](const char* key) {
    return ListedIntExpression::FromInt(static_cast<int>(data::DataConfig::Get(key)));
  };
  EXPECT_EQ(Saved(CurrencyType::Fish), configured("base_fish"));
  EXPECT_EQ(Saved(CurrencyType::Heart), configured("base_heart"));
  EXPECT_EQ(Saved(CurrencyType::Bell), Groups{0});
  EXPECT_EQ(Saved(CurrencyType::Ticket), Groups{0});
}

TEST_F(CurrencyTest, EveryChangeIsShownAndSurvivesAKill) {
  StartWith();
  Give(CurrencyType::Bell, "999");
  // 999 + 1 carries into the second group, which is shown with the letter a.
  Give(CurrencyType::Bell, "1");
  EXPECT_EQ(Shown(CurrencyType::Bell), "1.00a");

  // A kill gives no chance to save on the way out, so the balance must have been written when it
  // changed.
  Kill();
  Start();
  EXPECT_THAT(Balance(CurrencyType::Bell), ElementsAre(0, 1));
  SpendBells({0, 1});
  EXPECT_EQ(Shown(CurrencyType::Bell), "0");

  Give(CurrencyType::Ticket, "3");
  EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = CurrencyType::Ticket});
  EXPECT_EQ(Saved(CurrencyType::Ticket), Groups{0});
}

TEST_F(CurrencyTest, OverspendingIsLoggedAndChangesNothing) {
  StartWith();
  Give(CurrencyType::Bell, "5");
  SpendBells({6});
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{5});
  // Taking the errors out marks this one as expected.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Not Enough Bell"));
}

TEST_F(CurrencyTest, ADamagedBalanceBecomesTheNearestValidOne) {
  const std::pair<Groups, Groups> cases[] = {
      {{}, {0}}, {{-4, 7}, {0, 7}}, {{5, 0, 0}, {5}}, {{2'000'000'000}, {999}}};
  for (const auto& [saved, loaded] : cases) {
    EditSave([&groups = saved](engine::KeyValueStore& save) { save.Set("Bell", groups); });
    StartWith();
    EXPECT_EQ(Saved(CurrencyType::Bell), loaded);
    Kill();
  }
}

}  // namespace
}  // namespace game
