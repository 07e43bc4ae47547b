/*
 * Follows the saved state of the second theme from locked through unlocked and visited to settled,
 * and checks that the map's button, badge and tags keep up with it. The tests begin from a
 * prepared save, go through the map by its own buttons, and compare the widgets with what was
 * saved. The last ones cover the gift of the first theme, from its explanation to the claim.
 */
#include "game/progress/map/pop_up_map.h"

#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "engine/widgets/button.h"
#include "game/field/entity_manager.h"
#include "game/progress/map/pop_up_reward.h"
#include "game/progress/map/theme_bubble.h"
#include "game/progress/map/theme_progress.h"
#include "game/progress/map/theme_view.h"
#include "game/ui/buttons/default_button.h"
#include "playtest/saves.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using namespace data;

// Keeps the text of each toast in order from its construction on, so it has to exist before the
// press whose toast is wanted.
struct Toasts : engine::Object {
  Toasts() { EventManager::StartListening(this, &Toasts::OnToast); }
  void OnToast(const ToastEventMessage& message) { texts.push_back(message.Text); }

  std::vector<std::string> texts;
};

class PopUpMapTest : public test::GameTest {
 protected:
  static EntityManager& Field() { return *GameManager::Instance()->entityManager; }
  static PopUpMap& Map() { return *Field().popUpMap; }
  static bool HasBadge() { return Map().openButton->badge->IsActive(); }
  // Reads the save and not the map, so a check also shows that the state was stored. A missing key
  // reads as -9.
  static int SavedState() { return engine::SaveFile().GetInt("Theme2State", -9); }
};

TEST_F(PopUpMapTest, FromTheLockedMapToSettlingInTheSecondTheme) {
  // One level short of the 100 that the toast asks for; the single LevelUp below unlocks the
  // theme.
  StartWith({{"ghost_6", 99}});
  Give(CurrencyType::Fish, "1z");
  const Toasts toasts;
  Press(*Map().openButton);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_THAT(toasts.texts, testing::ElementsAre(testing::ContainsRegex("Biscuit.*LV.100")));

  DataGhost::Get("ghost_6")->LevelUp();
  EXPECT_EQ(SavedState(), PopUpMap::kUnlocked);
  EXPECT_TRUE(HasBadge());

  Press(*Map().openButton);
  // The third theme only answers with a toast. The map stays open, so the second can be pressed
  // next.
  Press(*Map().GetView(3).button);
  EXPECT_EQ(toasts.texts.back(), "The mist is still too thick.");
  Press(*Map().GetView(2).button);
  EXPECT_EQ(Field().CurrentTheme(), 2);
  EXPECT_EQ(SavedState(), PopUpMap::kVisited);
  EXPECT_FALSE(HasBadge());
  // Choosing a theme closes the map by itself, but not at once.
  Seconds(1.5f);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_TRUE(CanPress(Map().openButton->GetNode()));

  EXPECT_FALSE(Map().GetView(2).earnTag->IsActive());
  DataGhost::Get("ghost_11")->LevelUp();
  EXPECT_EQ(SavedState(), PopUpMap::kSettled);
  EXPECT_TRUE(Map().GetView(2).earnTag->IsActive());
}

TEST_F(PopUpMapTest, AnUnknownStateIsTestedAgain) {
  StartWith({{"Theme2State", 7}});
  EXPECT_EQ(SavedState(), PopUpMap::kLocked);
  Kill();
  // The state is worked out again from the cat's level: 7 without ghost_6 became locked, and -5
  // with ghost_6 at 100 becomes unlocked.
  StartWith({{"Theme2State", -5}, {"ghost_6", 100}});
  EXPECT_EQ(SavedState(), PopUpMap::kUnlocked);
  EXPECT_TRUE(Map().openButton->Interactable());
}

TEST_F(PopUpMapTest, TheGiftExplainsItselfUntilTheMapCloses) {
  StartWith({{"Theme2State", PopUpMap::kVisited}});
  const ThemeProgress& progress = *Map().GetView(1).themeProgress;
  Press(*Map().openButton);
  Press(*progress.rewardButton);
  EXPECT_TRUE(progress.rewardBubble->t1->IsActiveInScene());
  // The bubble is left open on purpose: closing the map has to put it away as well.
  Press(*Map().closeButtons.front());
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_FALSE(progress.rewardBubble->State());
}

TEST_F(PopUpMapTest, AClearedThemeKeepsItsBadgeUntilItsCatIsClaimed) {
  EditSave(playtest::saves::Finished);
  StartWith();
  EXPECT_TRUE(HasBadge());
  Press(*Map().openButton);
  Press(*Map().GetView(1).themeProgress->rewardButton);
  Press(*Map().popUpReward->button);
  // With the reward closed the map is closed too, and only now has the badge nothing left to
  // announce.
  Map().popUpReward->Close();

  EXPECT_EQ(DataSpecialGhost::Get("s_ghost_4")->Level(), DataSpecialGhost::kOwned);
  EXPECT_EQ(DataTheme::GetProgress(1).state, DataTheme::kRewardTaken);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_FALSE(HasBadge());
}

}  // namespace
}  // namespace game
