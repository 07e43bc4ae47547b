/*
 * Opens, presses and closes the pop-ups in awkward orders and checks that each of them pays or
 * calls back exactly once. PressTwice supplies the hasty second press, and restarts show what was
 * saved. The other tests deal with timing: a pop-up reopened while it closes, and a reward box
 * that blocks the screen until it is done.
 */
#include "scenes/ui/dialogs.h"

#include "audio/audio_manager.h"
#include "data/tables/data_special_ghost.h"
#include "scenes/ui/kit.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;

class DialogsTest : public test::GameTest {
 protected:
  void SetUp() override { StartWith(); }

  // The second press is a plain tap, because the first may already have begun to close the pop-up.
  void PressTwice(const engine::Component& widget) {
    Press(widget);
    Tap(widget.GetNode());
  }
};

TEST_F(DialogsTest, APopUpReopenedWhileClosingStaysAndAClosedOneEndsHidden) {
  auto& settings = Find<PopUpSetting>();
  Press(*settings.openButton);
  Press(*settings.closeButtons.front());
  EXPECT_FALSE(settings.IsOpen());

  // Pop-ups answer only to their exact type, so an event that names PopUp must leave the settings
  // closed.
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUp), .IsOpen = true});
  EXPECT_FALSE(settings.IsOpen());
  // That one was for the debug panel, which is a plain PopUp and would cover the settings.
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUp), .IsOpen = false});
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUpSetting), .IsOpen = true});
  // Longer than a closing takes, so if the interrupted one had run on, the settings would be
  // hidden by now.
  Seconds(1);
  EXPECT_TRUE(CanPress(settings.musicButton->GetNode()));

  Tap({360, 20});
  Seconds(0.3f);
  EXPECT_FALSE(settings.GetNode().IsActive());
}

TEST_F(DialogsTest, TheMusicSwitchOutlastsARestart) {
  Press(*Find<PopUpSetting>().openButton);
  Press(*Find<PopUpSetting>().musicButton);
  Kill();
  Start();
  EXPECT_FALSE(audio::AudioManager::Instance()->IsMusicOn());
  EXPECT_TRUE(audio::AudioManager::Instance()->IsSoundOn());
  EXPECT_EQ(Find<PopUpSetting>().musicButton->buttonText->Key(), "text_setting_button_off");
}

TEST_F(DialogsTest, TheBoosterChargesOnce) {
  // Two tickets at a price of one could pay for a second charge, so the balance of 1 below shows
  // that the second press bought nothing.
  Give(CurrencyType::Ticket, "2");
  auto& booster = Find<PopUpBooster>();
  Press(Find<FeverButton>());
  EXPECT_EQ(booster.buyButton->priceText->GetText(), "<sprite=5>2/1");
  PressTwice(*booster.buyButton);
  EXPECT_EQ(Balance(CurrencyType::Ticket), Groups{1});
  EXPECT_FALSE(booster.IsOpen());
}

TEST_F(DialogsTest, TheDeliveryPaysOnceForEachOpening) {
  std::vector<bool> payments;
  auto& delivery = Find<PopUpDelivery>();
  delivery.Initialize(5, 15, [&](bool isAd) { payments.push_back(isAd); });
  for (const DefaultButton* choice : {delivery.button, delivery.adButton}) {
    delivery.Open();
    PressTwice(*choice);
    delivery.Close(true);
  }
  // Four presses give two payments: false for the plain button, then true for the ad button.
  EXPECT_THAT(payments, testing::ElementsAre(false, true));
}

TEST_F(DialogsTest, AnOfflineOfferIsPaidOnceWhateverEndsIt) {
  EventManager::TriggerEvent(CurrencyClearEventMessage{.Type = CurrencyType::Heart});
  auto& offline = Find<PopUpOffline>();
  offline.Open(5, 7, {0}, {100});
  EXPECT_EQ(offline.dateAmountText->GetText().GetText(), "You were away for 05h 07m");

  // A new offer covers the absence of the one before it.
  offline.Open(5, 17, {0}, {107});
  // Replacing an offer pays nothing, since the new 107 takes the place of the 100 instead of
  // adding to it.
  EXPECT_EQ(Balance(CurrencyType::Heart), Groups{0});
  PressTwice(*offline.adButton);
  offline.Close(true);
  Seconds(4);
  // The ad button doubles 107 to 214. Neither the second press nor the forced close adds to that.
  EXPECT_EQ(Balance(CurrencyType::Heart), Groups{214});

  // An offer left open when the game quits is paid undoubled: 214 + 30 = 244.
  offline.Open(1, 0, {0}, {30});
  Quit();
  Start();
  EXPECT_EQ(Balance(CurrencyType::Heart), Groups{244});
}

TEST_F(DialogsTest, AnyTapEndsTheGreetingOnce) {
  int closings = 0;
  auto& greeting = Find<PopUpCom>();
  for (const engine::Vec2 point : {engine::Vec2{360, 900}, engine::Vec2{360, 310}}) {
    greeting.Open(*data::DataSpecialGhost::Get("s_ghost_4"), [&] { ++closings; });
    Seconds(0.5f);
    Tap(point);
    EXPECT_FALSE(greeting.IsOpen());
    Seconds(0.5f);
    // The tap has already ended the greeting, so this extra Close must not call back again.
    greeting.Close();
  }
  EXPECT_EQ(closings, 2);
}

TEST_F(DialogsTest, TheRewardBoxHoldsTheScreenUntilItHasHandedOver) {
  int rewards = 0;
  auto& box = Find<PopUpBox>();
  const engine::Node& settingButton = Find<PopUpSetting>().openButton->GetNode();
  box.OpenBox("IconAtlas[icon_ticket_02]", "text_ticket_name", [&] { ++rewards; });
  EXPECT_FALSE(CanPress(settingButton));
  // The reward falls between 4.2 and 4.5 seconds, while the box is still playing. The screen is
  // free again by 5 seconds.
  Seconds(4.2f);
  EXPECT_EQ(rewards, 0);
  Seconds(0.3f);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(box.IsPlaying());
  Seconds(0.5f);
  EXPECT_TRUE(CanPress(settingButton));
}

}  // namespace
}  // namespace game
