/*
 * Follows the cats from purchase to payment: the arrival with its camera move and dialog, the
 * heart bubbles, and what a fever or a theme switch does to both. Cats and bubbles are read from
 * the containers of GhostManager and HeartProduction. Payments and taps are counted by listeners
 * that have to exist before the action they are to hear.
 */
#include "game/field/ghost/ghost_manager.h"

#include "data/tables/data_ghost.h"
#include "game/field/ghost/ghost.h"
#include "game/field/ghost/heart_production.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/heart_bubble.h"
#include "game/ui/popups/pop_up_com.h"
#include "game/ui/popups/pop_up_setting.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace testing;
using data::DataGhost;

class GhostTest : public test::FieldTest {
 protected:
  static Groups Worth(const char* nameRef) {
    return DataGhost::Get(nameRef)->CurrentValue().BaseValue();
  }
  static float Period() { return Config("bubble_interval") + Config("bubble_delay"); }

  // The pointers belong to the container's nodes, so fetch them again after a theme switch or a
  // restart.
  std::vector<Ghost*> Cats() const {
    std::vector<Ghost*> cats;
    for (const auto& node : Find<GhostManager>().ghostContainer->Children())
      cats.push_back(node->Get<Ghost>());
    return cats;
  }

  bool AwaitBubble() {
    return RunUntil([&] {
      return Find<HeartProduction>().heartBubbleContainer->GetInChildren<HeartBubble>() != nullptr;
    });
  }

  // Taps through the arrival, and gives the seconds until its dialog opened.
  double BuyAndTapImpatiently(const char* nameRef) {
    const double start = engine::Time::Now();
    DataGhost::Get(nameRef)->LevelUp();
    const engine::Node& settings = Find<PopUpSetting>().openButton->GetNode();
    // Taps where the settings button is, which would open the settings if the arrival let touches
    // through. The limit of 1000 ends the loop if the dialog fails to open.
    for (int i = 0; i < 1000 && !Find<PopUpCom>().IsOpen(); ++i) Tap(settings);
    EXPECT_FALSE(Find<PopUpSetting>().IsOpen());
    // Taken before the waits and the tap below, so that they do not count in the result.
    const double seconds = engine::Time::Now() - start;
    Seconds(1);
    Tap({360, 640});
    Seconds(3);
    return seconds;
  }
};

TEST_F(GhostTest, OnlyTheFirstArrivalCannotBeSkippedAndTheCameraComesBack) {
  StartWith({{"ghost_1", 0}, {"ghost_2", 0}});
  Give(CurrencyType::Fish, "1z");
  const test::Heard<TombTapEventMessage> taps;
  const test::Heard<ToastEventMessage> toasts;
  // The same impatient taps cannot bring the first arrival under 3 seconds, while the second ends
  // within 2.
  EXPECT_GT(BuyAndTapImpatiently("ghost_1"), 3);
  EXPECT_THAT(toasts, ElementsAre(Field(&ToastEventMessage::Name, "deco_1")));
  EXPECT_LT(BuyAndTapImpatiently("ghost_2"), 2);

  // The taps made during an arrival must not reach the tomb behind it either.
  EXPECT_THAT(taps, IsEmpty());
  EXPECT_THAT(Cats(), SizeIs(2));
  EXPECT_FALSE(Find<GhostManager>().IsSpawning());
  const engine::Camera& camera = *engine::Camera::ForLayer("Default");
  EXPECT_FLOAT_EQ(camera.size, 6.4f);
  EXPECT_EQ(camera.GetNode().position, engine::Vec2{0});
}

TEST_F(GhostTest, EachBubblePaysTheWholeSumAndTheOtherThemeItsOwn) {
  StartWith({{"ghost_1", 3}, {"ghost_2", 5}, {"ghost_11", 2}});
  const Groups sum = Plus(Plus(Worth("ghost_1"), Worth("ghost_2")), Worth("ghost_11"));
  const test::Earnings earned;
  Seconds(Period() + 0.5f);
  // The two cats of the current theme each pay the sum of all three cats, which gives sum twice.
  // The other theme adds one payment, worth its own ghost_11 alone.
  EXPECT_THAT(earned.Of(CurrencyType::Heart), UnorderedElementsAre(sum, sum, Worth("ghost_11")));
}

TEST_F(GhostTest, ACatPopsItsOwnBubbleOnly) {
  StartWith({{"ghost_1", 1}, {"ghost_2", 1}});
  Ghost& first = *Cats()[0];
  const test::Heard<HeartTapEventMessage> taps;
  ASSERT_TRUE(AwaitBubble());
  first.OnTouch();
  Frames(2);
  EXPECT_THAT(taps, SizeIs(1));

  // The popped bubble goes round the pool to the other cat.
  auto& hearts = Find<HeartProduction>();
  HeartBubble& reused = hearts.heartBubbleTemplate.Spawn(*hearts.heartBubbleContainer);
  reused.SpawnBubble(Cats()[1]->GetNode(), [] { return 9.0f; }, {}, {});
  // If the first cat still held on to its old bubble, this touch would pop the second cat's and
  // the count would become 2.
  first.OnTouch();
  EXPECT_THAT(taps, SizeIs(1));
  Seconds(1.6f);
  EXPECT_EQ(first.State(), GhostState::CanMove);
}

TEST_F(GhostTest, ASwitchDuringABubbleAndAFeverEndsBothAndKeepsTheSpecialCat) {
  StartWith({{"ghost_1", 1}, {"ghost_11", 1}, {"ghost_12", 1}, {"s_ghost_1", 1}});
  StartFever();
  ASSERT_TRUE(AwaitBubble());
  EXPECT_THAT(Cats(), Each(Property(&Ghost::State, GhostState::DanceOn)));

  const test::Earnings earned;
  SwitchTheme(2);
  Frames(2);
  EXPECT_FALSE(ComboFeverManager::IsSuperFever());
  // The three are ghost_11 and ghost_12 of the new theme and the special cat, which comes along.
  // None of them may be left dancing.
  EXPECT_THAT(Cats(), AllOf(SizeIs(3), Each(Property(&Ghost::State, GhostState::CanMove))));
  // Long enough for a bubble that was up at the switch to pay. Just one payment may arrive, so the
  // bubble of ghost_1 is dropped with its theme.
  Seconds(Config("bubble_delay") + 0.1f);
  EXPECT_THAT(earned.Of(CurrencyType::Heart), SizeIs(1)) << "the special cat's";

  // A kill straight after the switch, so the theme must have been saved by then.
  Kill();
  Start();
  EXPECT_EQ(Find<EntityManager>().CurrentTheme(), 2);
  EXPECT_THAT(Cats(), SizeIs(3));
}

}  // namespace
}  // namespace game
