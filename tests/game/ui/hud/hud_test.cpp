/*
 * Raises the events that the HUD answers and follows the result over time. Drops become flying
 * pieces that pay as they land, toasts queue behind a hidden HUD or a warning, heart bubbles pay
 * on time or on a tap, and the gauge holds back its count during a fever. Hearts are cleared
 * before each test so that balances can be compared exactly.
 */
#include "scenes/ui/hud.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/ui/hud/toast_message.h"
#include "scenes/ui/notices.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using namespace engine;

class HudTest : public test::GameTest {
 protected:
  void SetUp() override {
    StartWith();
    EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = CurrencyType::Heart});
  }

  static void Drop(CurrencyType type, int amount) {
    EventManager::TriggerEvent(DropsEventMessage{.CurrencyType = type, .Amount = amount});
  }

  static void DropHearts(Groups amount) {
    EventManager::TriggerEvent(
        DropsListEventMessage{.CurrencyType = CurrencyType::Heart, .Amount = std::move(amount)});
  }

  static void Toast(std::string text) {
    EventManager::TriggerEvent(
        ToastEventMessage{.ToastType = ToastType::Text, .Text = std::move(text)});
  }

  // Pieces are children of the bell container whatever their currency, so this counts all kinds
  // together.
  std::size_t PiecesInFlight() const { return Find<UIManager>().bellContainer->Children().size(); }
  const std::string& ToastText() const { return Find<ToastMessage>().messageText->GetText(); }
};

TEST_F(HudTest, PiecesPayTheWholeAmountAsTheyLand) {
  Drop(CurrencyType::Bell, 40);
  Drop(CurrencyType::Bell, 0);
  Drop(CurrencyType::Ticket, 12);
  DropHearts({7});
  DropHearts({345, 12});
  EXPECT_EQ(PiecesInFlight(), 15 + 5 + 10 + 10);
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{0});

  Seconds(4);
  EXPECT_EQ(PiecesInFlight(), 0);
  EXPECT_EQ(Balance(CurrencyType::Bell), Groups{40});
  // Groups hold thousands with the lowest first: 7 + 345 = 352 in the first, and 12 stays in the
  // second.
  EXPECT_EQ(Balance(CurrencyType::Heart), (Groups{352, 12}));
  // Unlike bells and hearts, a ticket drop leaves the balance as it was.
  EXPECT_EQ(Balance(CurrencyType::Ticket), Groups{0});
}

TEST_F(HudTest, WhatIsInFlightIsPaidOnceWhateverEndsTheGame) {
  for (const auto& [name, end] : Endings()) {
    SCOPED_TRACE(name);
    // Every ending runs on the same save, so the sums paid in the round before have to be cleared
    // first.
    for (const auto type : {CurrencyType::Bell, CurrencyType::Heart})
      EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = type});
    Drop(CurrencyType::Bell, 20'001);
    DropHearts({77});
    // Waits for the first bells to land, so that the ending comes after payment has begun.
    ASSERT_TRUE(RunUntil([] { return Balance(CurrencyType::Bell) != Groups{0}; }));
    end();
    // The first start must show the whole amount, 20'001 as {1, 20}, and the second must not pay
    // it again.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Balance(CurrencyType::Bell), (Groups{1, 20}));
      EXPECT_EQ(Balance(CurrencyType::Heart), Groups{77});
      Kill();
    }
    // The loop above leaves the game killed, and the next round needs a running one.
    Start();
  }
}

TEST_F(HudTest, ANewToastGetsItsOwnTime) {
  const float& alpha = Find<ToastMessage>().canvasGroup->alpha;
  Toast("first");
  Seconds(1);
  Toast("second");
  // Now 1.75 seconds after the first toast and 0.75 after the second. A toast is gone 1.4 seconds
  // after it appears, as the last check shows, so one that ran on the first toast's time would
  // already be invisible here.
  Seconds(0.75f);
  EXPECT_EQ(alpha, 1);
  Seconds(0.65f);
  EXPECT_EQ(alpha, 0);
}

TEST_F(HudTest, ToastsWaitForTheHudEvenIfItHidesAgain) {
  EventManager::TriggerEvent(HideUIEventMessage{});
  Toast("first");
  Toast("second");
  EXPECT_EQ(ToastText(), "");

  // Shown and hidden again with no frame between, which is still enough to let the first toast
  // out. The third then queues behind the second.
  EventManager::TriggerEvent(ShowUIEventMessage{});
  EventManager::TriggerEvent(HideUIEventMessage{});
  Toast("third");
  Seconds(2);
  EXPECT_EQ(ToastText(), "first");
  EXPECT_TRUE(Find<UIManager>().dimmed->IsLive());

  EventManager::TriggerEvent(ShowUIEventMessage{});
  EXPECT_EQ(ToastText(), "second");
  Seconds(0.6f);
  EXPECT_EQ(ToastText(), "third");
  EXPECT_FALSE(Find<UIManager>().dimmed->IsLive());
}

TEST_F(HudTest, AWarningStaysAndIsCutByNothing) {
  // The hide and show that follow must neither cut the warning short nor let the waiting toast
  // replace it.
  Find<UIManager>().ShowWarning("warning");
  Toast("later");
  EventManager::TriggerEvent(HideUIEventMessage{});
  EventManager::TriggerEvent(ShowUIEventMessage{});
  Seconds(6);
  EXPECT_EQ(ToastText(), "warning");
  EXPECT_EQ(Find<ToastMessage>().canvasGroup->alpha, 1);
  EXPECT_TRUE(RunUntil([&] { return ToastText() == "later"; }));
}

TEST_F(HudTest, ABubblePaysOnTimeOrOnATapButNotWithoutItsCat) {
  const Template<HeartBubble> bubbles = scenes::HeartBubbleTemplate();
  Node& cat = Stage::Current().Scene().AddChild("Cat", {0, 1});
  float delay = 3;
  int payments = 0;
  // Hands back a Ref, which turns false once the bubble is destroyed; a plain reference would
  // dangle in the last check.
  const auto blow = [&] {
    HeartBubble& bubble = bubbles.Spawn(*Find<UIManager>().hudTextContainer);
    bubble.SpawnBubble(
        cat, [&] { return delay; }, [&bubble] { bubble.HeartTouch(); }, [&] { ++payments; });
    Seconds(0.9f);
    return Ref(bubble);
  };

  Ref<HeartBubble> bubble = blow();
  // The delay is read through a function, so the change from 3 to 1 reaches a bubble already
  // afloat: unpaid at 0.9 seconds, paid at 1.1.
  delay = 1;
  EXPECT_EQ(payments, 0);
  Seconds(0.2f);
  EXPECT_EQ(payments, 1);

  delay = 3;
  Tap(*blow()->bubbleRectTransform);
  Frames();
  EXPECT_EQ(payments, 2);

  // The cat goes 0.9 seconds into a delay of 3. Waiting 4 more passes the due time, and the bubble
  // must have vanished without paying.
  bubble = blow();
  cat.Destroy();
  Seconds(4);
  EXPECT_FALSE(bubble);
  EXPECT_EQ(payments, 2);
}

TEST_F(HudTest, TheGaugeShowsTheCountOfAFeverOnlyOnceThatIsOver) {
  auto& gauge = Find<TombGauge>();
  CancellationSource theme;
  gauge.Initialize(50);
  const Task fever = gauge.Fever(10, theme.Token());
  // A count that arrives during the fever is kept but not shown. Once the fever is cancelled it
  // appears as 5/50, which fills 5 / 50 = 0.1 of the bar.
  gauge.Count(5, true);
  Frames(2);
  EXPECT_EQ(gauge.counterText->GetText(), "");
  EXPECT_GT(gauge.fillImage->fillAmount, 0.9f);

  theme.Cancel();
  Frames(2);
  EXPECT_TRUE(fever.IsDone());
  EXPECT_EQ(gauge.counterText->GetText(), "5/50");
  EXPECT_FLOAT_EQ(gauge.fillImage->fillAmount, 0.1f);
  EXPECT_EQ(gauge.fillImage->sprite, gauge.noramlBar);
}

}  // namespace
}  // namespace game
