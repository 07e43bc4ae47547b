/*
 * Taps the tomb and follows the fish from the throw to the payment. Fish in flight or on the lawn
 * are children of the manager's fishContainer, and FishInPlay and OnTheLawn read them there. A
 * fish pays when it is collected or when the game ends, but not when a theme switch removes it.
 * Combos and fevers change how many fish come and what they are worth. Tests that cross a restart
 * allow for a few auto taps, as the start itself pays for time.
 */
#include "game/field/tomb/tomb_manager.h"

#include "data/tables/data_tomb.h"
#include "engine/animation/rig.h"
#include "game/field/drops/drop_fish.h"
#include "support/field_test.h"

namespace game {
namespace {

using namespace common;
using namespace testing;

class TombTest : public test::FieldTest {
 protected:
  void SetUp() override { StartWith({{"tomb", 30}}); }

  // Read from the table at each call, so a level-up changes what Plain and Golden give afterwards.
  static Groups Plain() { return data::DataTomb::Get()->CurrentValue().BaseValue(); }
  static Groups Golden() { return Times(Plain(), Config("golden_weight")); }
  int FishInPlay() const {
    const auto& children = Find<TombManager>().fishContainer->Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const auto& child) {
      return child->template Get<DropFish>() != nullptr;
    }));
  }
  // What the fish in play will pay.
  Groups OnTheLawn() const {
    Groups total{0};
    for (const auto& child : Find<TombManager>().fishContainer->Children()) {
      if (const DropFish* fish = child->template Get<DropFish>()) {
        // Gold is told by the skeleton's name, as the fish in play is asked for no amount here.
        const bool isGolden = fish->skeleton->Data().name == "golden_fish";
        ListedIntExpression::AddValue(total, isGolden ? Golden() : Plain());
      }
    }
    return total;
  }
  // Whether `amount` is `least`, or more by at most `spare`.
  static bool IsWithin(const Groups& amount, const Groups& least, const Groups& spare) {
    // AddValue changes its first argument, so it works on a copy. With least 100 and spare 5,
    // amounts from 100 to 105 pass, while 99 and 106 do not.
    Groups most = least;
    return ListedIntExpression::CanSubValue(amount, least) &&
           ListedIntExpression::CanSubValue(ListedIntExpression::AddValue(most, spare), amount);
  }
  // A start pays for the seconds since the game last stood, an auto tap each, and a start in a
  // test takes a second or two of frames. A few taps are far less than a lawn's worth of fish.
  static Groups SomeAbsence() { return Times(Plain(), 5); }
};

TEST_F(TombTest, EveryTapOfAFrameCountsAndShowsItsFishAtOnce) {
  const test::Heard<TombTapEventMessage> taps;
  // All ten touch events are queued before a frame runs, so the five taps fall in the same frame.
  for (int i = 0; i < 5; ++i) {
    host.Send(engine::TouchEvent{engine::TouchPhase::Began, {360, 400}});
    host.Send(engine::TouchEvent{engine::TouchPhase::Ended, {360, 400}});
  }
  Frames();
  EXPECT_EQ(taps.size(), 5);
  EXPECT_EQ(FishInPlay(), 5);

  TapField({-2, 4});
  EXPECT_EQ(taps.size(), 6) << "the empty sky counts as the tomb";
  Tap({30, 20});
  EXPECT_EQ(taps.size(), 6) << "the bottom bar does not";
}

TEST_F(TombTest, FishFlyTheirWholeArcAndPayFromTheLawn) {
  const test::Heard<HudTextEventMessage> texts;
  const test::Earnings earned;
  for (int i = 0; i < 60; ++i) TapTomb();
  Seconds(6);

  ASSERT_GE(texts.size(), 60);
  EXPECT_THAT(earned.Of(CurrencyType::Fish), Each(AnyOf(Plain(), Golden())));
  for (const auto& text : texts) {
    // Texts rise where fish are paid, so these bounds say that each had come down to the lawn and
    // stayed within the screen's width.
    EXPECT_LT(text.Position.y, -3.2f);
    EXPECT_LT(std::abs(text.Position.x), 3.2f);
  }
}

TEST_F(TombTest, AFingerSweepsUpLandedFishOnly) {
  const test::Earnings earned;
  TapTomb();
  const engine::Ref<DropFish> fish = Find<DropFish>();
  // The fish is still in the air, so a sweep right at its position must leave it alone.
  DropFish::CollectCoinsNearPosition(fish->GetNode().WorldPosition());
  ASSERT_TRUE(RunUntil([&] { return fish->GetNode().WorldPosition().y < -3.5f; }));
  Frames(4);
  EXPECT_THAT(earned, IsEmpty());

  TapField(fish->GetNode().WorldPosition());
  // The Ref turns false once the fish it points to is gone.
  EXPECT_FALSE(fish);
  EXPECT_THAT(earned, SizeIs(1));
}

TEST_F(TombTest, FishThrownArePaidOnceWhateverEndsTheGameBeforeTheyLand) {
  for (const auto& [name, end] : Endings()) {
    SCOPED_TRACE(name);
    // Empties the balance, so that each way of ending starts from nothing.
    EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = CurrencyType::Fish});
    for (int i = 0; i < 40; ++i) TapTomb();
    // One message worth a whole combo of taps, which adds the golden shower to the 40 fish.
    EventManager::TriggerEvent(
        TombTapEventMessage{.TapAmount = static_cast<int>(Config("combo_count"))});
    Seconds(0.2f);
    ASSERT_GE(FishInPlay(), 40 + Config("combo_amount"));
    // Taken just before the end: what was paid already plus what lies or flies unpaid.
    Groups owed = Plus(Balance(CurrencyType::Fish), OnTheLawn());
    const Groups absence = SomeAbsence();
    end();
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_PRED3(IsWithin, Balance(CurrencyType::Fish), owed, absence) << start;
      // From the second start on the first result is the measure, so fish paid again would show as
      // too much.
      owed = Balance(CurrencyType::Fish);
      Kill();
    }
    Start();
  }
}

TEST_F(TombTest, AComboShowersGoldThatAThemeSwitchTakesAwayUnpaid) {
  // While not visible, the game pays without fish to wait for.
  GameManager::IsVisible() = false;
  const test::Earnings earned;
  const int taps = static_cast<int>(Config("combo_count"));
  const int shower = static_cast<int>(Config("combo_amount"));
  EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = taps});
  Seconds(0.5f);
  // The shower and one payment for the tap message itself.
  EXPECT_THAT(earned, SizeIs(shower + 1));
  // At least, because the tap's own fish may be golden as well.
  EXPECT_THAT(earned.Of(CurrencyType::Fish), Contains(Golden()).Times(Ge(shower)));

  GameManager::IsVisible() = true;
  EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = taps});
  SwitchTheme(2);
  Frames(10);
  EXPECT_EQ(FishInPlay(), 0);
  // Unchanged from the first part: the visible shower was removed before it could pay.
  EXPECT_THAT(earned, SizeIs(shower + 1));

  // Nor are they paid when the game ends.
  const Groups kept = Balance(CurrencyType::Fish);
  const Groups absence = SomeAbsence();
  Quit();
  Start();
  EXPECT_PRED3(IsWithin, Balance(CurrencyType::Fish), kept, absence);
}

TEST_F(TombTest, AFeverPaysMoreAndFasterCannotBeBoughtTwiceAndEnds) {
  GameManager::IsVisible() = false;
  Give(CurrencyType::Bell, "900");
  StartFever();
  // A second purchase during the fever must cost nothing, neither a ticket nor any of the 900
  // bells.
  Find<ComboFeverManager>().Super();
  EXPECT_EQ(Balance(CurrencyType::Ticket), Groups{0});
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{900});

  Give(CurrencyType::Fish, "1z");
  // Levels up during the fever, so the payments below must use the new value times the fever's
  // factor.
  data::DataTomb::Get()->LevelUp();
  const test::Earnings earned;
  Seconds(2);
  const float factor = Config("super_tap_weight");
  EXPECT_THAT(earned.Of(CurrencyType::Fish),
              Each(AnyOf(Times(Plain(), factor), Times(Golden(), factor))));
  EXPECT_NEAR(earned.size(), 2 / Config("super_interval"), 2);

  // With the 2 seconds above this stops 0.2 before the end of the fever, and the next 0.4 go 0.2
  // past it.
  Seconds(Config("super_duration") - 2.2f);
  EXPECT_TRUE(ComboFeverManager::IsSuperFever());
  Seconds(0.4f);
  EXPECT_FALSE(ComboFeverManager::IsSuperFever());
}

}  // namespace
}  // namespace game
