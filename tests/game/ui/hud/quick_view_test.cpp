/*
 * Checks which purchase the quick view suggests for given levels and balances, and how its button
 * acts on it. The tests set up a save, fill or empty the purse and compare the name of the entry
 * on offer. They also cover a view that was hidden meanwhile, the level-up effect, and a hold that
 * buys again and again.
 */
#include "game/ui/hud/quick_view.h"

#include "data/data_manager.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_tomb.h"
#include "engine/particles/particle_system.h"
#include "support/shop_test.h"

namespace game {
namespace {

using common::CurrencyType;

class QuickViewTest : public test::ShopTest {
 protected:
  QuickView& View() { return Find<QuickView>(); }
  std::string Offer() { return View().Offer()->NameRef(); }
};

TEST_F(QuickViewTest, OffersWhatCanBePaidOrElseTheLowerPrice) {
  // The first cat spirit's next level is the cheapest of all; the candles cost 1a.
  StartWith({{"tomb", 10}, {"ghost_1", 1}});
  // Fish pay for ghost_1 and hearts for deco_1, so the four purses can afford neither, either one,
  // or both. When both are within reach the lower price decides, even across the two currencies.
  const struct {
    const char* fish;
    const char* hearts;
    const char* offer;
    bool isAvailable;
  } cases[] = {{"0", "0", "ghost_1", false},
               {"0", "1a", "deco_1", true},
               {"1a", "0", "ghost_1", true},
               {"1a", "1a", "ghost_1", true}};
  for (const auto& purse : cases) {
    SCOPED_TRACE(std::string(purse.fish) + " fish, " + purse.hearts + " hearts");
    SetBalance(CurrencyType::Fish, purse.fish);
    SetBalance(CurrencyType::Heart, purse.hearts);
    EXPECT_EQ(Offer(), purse.offer);
    EXPECT_EQ(View().upgradeBtn->Interactable(), purse.isAvailable);
  }
}

TEST_F(QuickViewTest, NeverOffersALockedDecoration) {
  StartWith();
  // Hearts enough for a decoration, but a new game still has them locked, so the offer stays with
  // the tomb.
  Give(CurrencyType::Heart, "1b");
  EXPECT_EQ(Offer(), "tomb");
}

TEST_F(QuickViewTest, LooksPastAFinishedDecoration) {
  // At 501 deco_1 has no level left to buy, so the hearts go to deco_2.
  StartWith({{"ghost_1", 1}, {"deco_1", 501}});
  Give(CurrencyType::Heart, "1b");
  EXPECT_EQ(Offer(), "deco_2");
}

TEST_F(QuickViewTest, CatchesUpWhenItIsShownAgain) {
  StartWith();
  Give(CurrencyType::Fish, "1a");
  // The fish disappear while the view is inactive; on its return the button must reflect the new
  // balance.
  View().SetActive(false);
  SetBalance(CurrencyType::Fish, "0");
  View().SetActive(true);
  EXPECT_FALSE(View().upgradeBtn->Interactable());
}

// Among the interface's effects: the field's camera would draw it under the HUD.
TEST_F(QuickViewTest, ItsLevelUpBurstsOverTheInterface) {
  StartWith();
  const engine::Node& effects = GameManager::Instance()->ParticleContainer();
  // Only active children count, so a particle system left switched off in the container does not
  // disturb the difference.
  const auto bursts = [&] {
    return std::ranges::count_if(effects.Children(), [](const auto& child) {
      return child->IsActive() && child->template Get<engine::ParticleSystem>();
    });
  };
  const auto before = bursts();
  data::DataManager::Instance()->LevelUpFX();
  EXPECT_EQ(bursts(), before + 1);
}

TEST_F(QuickViewTest, AHoldBuysOnButStopsBeforeBuildingSomething) {
  StartWith({{"tomb", 200}, {"ghost_1", 20}, {"deco_1", 14}});
  Give(CurrencyType::Fish, "1d");
  Hold(ScreenPoint(View().GetNode()), 10);
  // The hold takes ghost_1 from 20 to at least 25, where ghost_2 becomes the offer. Its level of 0
  // shows that the same hold did not go on to build it.
  EXPECT_GE(data::DataGhost::Get("ghost_1")->Level(), 25);
  EXPECT_EQ(Offer(), "ghost_2");
  EXPECT_EQ(View().Offer()->Level(), 0);
}

}  // namespace
}  // namespace game
