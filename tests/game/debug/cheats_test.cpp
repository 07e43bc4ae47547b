/*
 * Chooses cheats on the debug pages and checks what they do to the running game or to the next
 * start. Cheats that act at once share a table of names and conditions, which both pages run
 * through with their own amounts. Those that change stored progress are followed by a restart,
 * because the game must neither write the old state back when it quits nor lose what the cheat
 * should have left alone.
 */
#include "data/localization/localization.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "game/debug/debug_test.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tutorial/tutorial_progress.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_offline.h"
#include "game/ui/rows/entity_view.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;
using namespace std::chrono_literals;

class CheatsTest : public test::DebugTest {
 protected:
  // Each cheat that acts at once, in an order in which every one of them changes something.
  void ExpectLiveCheatsOn(Page page, const std::map<std::string, std::string>& amounts) {
    const auto shows = [](CurrencyType type, std::string amount) {
      // Captured by copy, because the parameters are gone by the time the condition is called.
      return [=] { return ListedIntExpression::ListToString(Balance(type)) == amount; };
    };
    const auto speaks = [](Language language) {
      return [=] { return Localization::CurrentLanguage() == language; };
    };
    const std::pair<std::string, std::function<bool()>> cheats[] = {
        {"GetBell", shows(CurrencyType::Bell, amounts.at("Bell"))},
        {"ClearBell", shows(CurrencyType::Bell, "0")},
        {"GetTicket", shows(CurrencyType::Ticket, "1")},
        {"ClearTicket", shows(CurrencyType::Ticket, "0")},
        {"GetHeart", shows(CurrencyType::Heart, amounts.at("Heart"))},
        {"ClearHeart", shows(CurrencyType::Heart, "0")},
        {"GetFish", [&] { return HasFish(amounts.at("Fish")); }},
        {"ClearFish", [] { return !HasFish("10"); }},
        {"UnlockTheme2", [&] { return Find<PopUpMap>().openButton->Interactable(); }},
        {"UnlockCurrentThemeDecoAll", [] { return DataDeco::Get("deco_10")->Level() == 0; }},
        {"UnlockCurrentThemeGhostAll", [] { return DataGhost::Get("ghost_10")->Level() == 0; }},
        {"ActiveAllQuest", [&] { return Find<QuestView>().Interactive(); }},
        {"StartDelivery",
         [&] { return Find<GhostDelivery>().DeliveryState() != GhostDeliveryState::NotActive; }},
        {"StartGraveRat", [&] { return Find<GraveRat>().State() != GraveRatState::NotActive; }},
        {"SetKorean", speaks(Language::Korean)},
        {"SetEnglish", speaks(Language::English)},
    };
    for (const auto& [name, hasWorked] : cheats) {
      // A condition that already held would let a cheat without effect pass. This is why each Get
      // stands before its Clear, and Korean before English.
      EXPECT_FALSE(hasWorked()) << name;
      Choose(page, name);
      EXPECT_TRUE(RunUntil(hasWorked, 3)) << name;
    }
  }

  static bool HasAtLeast(CurrencyType type, const std::string& amount) {
    // An amount that can be taken away is one that the balance covers, so this means greater or
    // equal.
    return ListedIntExpression::CanSubValue(Balance(type),
                                            ListedIntExpression::StringToList(amount));
  }
  static bool HasFish(const std::string& amount) { return HasAtLeast(CurrencyType::Fish, amount); }
};

TEST_F(CheatsTest, OptionsActOnTheRunningGame) {
  StartWith();
  ExpectLiveCheatsOn(kOptions, {{"Fish", "100z"}, {"Heart", "100.00z"}, {"Bell", "1.00a"}});
}

TEST_F(CheatsTest, MacroActsOnTheRunningGame) {
  StartWith();
  ExpectLiveCheatsOn(kMacro, {{"Fish", "100"}, {"Heart", "100"}, {"Bell", "100"}});

  Choose(kMacro, "UnlockCostumeAll");
  // Level 0 already counts as unlocked.
  for (const DataCostume* costume : DataCostume::GetAll()) EXPECT_GE(costume->Level(), 0);
  // The same cheat works as a switch: the first use hides, the second shows again.
  for (const bool isVisible : {false, true}) {
    Choose(kMacro, "SetFishInvisible");
    EXPECT_EQ(GameManager::IsVisible(), isVisible);
  }
  // Ends on 1, which leaves the game at its normal speed.
  for (const int scale : {4, 2, 1}) {
    Choose(kMacro, "SetTimescale" + std::to_string(scale));
    EXPECT_EQ(Time::Scale(), scale);
  }
}

// Through a quit, which saves the balances, counters and levels that the running game holds.
TEST_F(CheatsTest, DeletedProgressStaysDeletedThroughAQuit) {
  for (const auto& [page, name] :
       {std::pair{kOptions, "ResetData"}, {kOptions, "SetThemeClear"}, {kMacro, "ClearData"}}) {
    SCOPED_TRACE(name);
    // Each round starts with levels and balances well above those of a new game, so that anything
    // that survives the cheat can be told apart.
    StartWith({{"deco_11", 7}, {"tomb", 40}});
    for (const CurrencyType type :
         {CurrencyType::Fish, CurrencyType::Heart, CurrencyType::Bell, CurrencyType::Ticket})
      Give(type, "5a");
    Seconds(2);
    Choose(page, name);
    Seconds(2);
    Restart();
    for (const CurrencyType type :
         {CurrencyType::Fish, CurrencyType::Heart, CurrencyType::Bell, CurrencyType::Ticket})
      EXPECT_FALSE(HasAtLeast(type, "5a")) << static_cast<int>(type);
    EXPECT_LE(DataDeco::Get("deco_11")->Level(), 0);
    EXPECT_EQ(DataTomb::Get()->Level(), 1);
    // Must not be left in the save once the game has started again.
    EXPECT_FALSE(SaveFile().Has(save_key::kDataClear));
    Quit();
  }
}

TEST_F(CheatsTest, MacroPresetsKeepTheRestOfTheSave) {
  Start();
  Give(CurrencyType::Bell, "5");
  Choose(kMacro, "SetIntroTutorialClear");
  Restart();
  EXPECT_GT(TutorialProgress().Current(), TutorialType::Booster);

  Choose(kMacro, "SetMaxLevelAll");
  Restart();
  EXPECT_EQ(DataGhost::Get("ghost_10")->Level(), 1000);
  // The 5 bells given at the start have come through both presets and both restarts.
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{5});
}

TEST_F(CheatsTest, FakedAbsencesAreOfferedAtTheNextStart) {
  StartWith();
  Choose(kOptions, "SetLastLogin3h");
  EXPECT_EQ(SaveFile().GetTime(save_key::kFakeQuitTime, {}), WallNow() - 3h);
  Restart();
  EXPECT_TRUE(RunUntil([&] { return Find<PopUpOffline>().IsOpen(); }));
  Restart();
  // The absence was used up by the start before, so this one has nothing to offer.
  EXPECT_FALSE(RunUntil([&] { return Find<PopUpOffline>().IsOpen(); }, 2));

  Seconds(2);
  Choose(kMacro, "SetLastLogin");
  Seconds(60);
  Restart();
  // An assertion, since the text below can be read only from a pop-up that did open.
  ASSERT_TRUE(RunUntil([&] { return Find<PopUpOffline>().IsOpen(); }));
  // 100 minutes are 1 hour and 40 minutes, and the minute that passed before the restart does not
  // change the hour.
  EXPECT_THAT(Find<PopUpOffline>().dateAmountText->GetText().GetText(), testing::HasSubstr("01"))
      << "an absence of 100 minutes";
}

TEST_F(CheatsTest, SetThemeClearLeavesTheFirstThemeOneLevelUpShort) {
  Start();
  Choose(kOptions, "SetThemeClear");
  Restart();
  EXPECT_EQ(SaveFile().GetInt(PopUpMap::kStateKey, 0), PopUpMap::kVisited);
  // Visiting the second theme is recorded, yet the first one is still not cleared.
  EXPECT_EQ(DataTheme::GetProgress(1).state, DataTheme::kNotCleared);

  Choose(kOptions, "GetFish");
  PressKey(Key::F12);
  auto& cats = Find<PopUpGhost>();
  Press(*cats.openButton);
  Seconds(1);
  // The last row holds the one level that is missing: a single press takes the theme from
  // kNotCleared to kCleared.
  Press(*cats.content->Children().back()->Get<EntityView>()->upgradeBtn);
  EXPECT_EQ(DataTheme::GetAll().front()->State(), DataTheme::kCleared);
}

}  // namespace
}  // namespace game
