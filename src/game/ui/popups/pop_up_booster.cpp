/*
 * Presents an offer with a buy button and six figures read from the config table. Initialize takes
 * the bell price and the purchase callback, shows the unscaled figures and then runs the base
 * binding. Later, SetInteractive swaps the price between tickets and bells, while the two bonus
 * methods rescale their figure from the stored base value, so repeated calls do not compound.
 */
#include "game/ui/popups/pop_up_booster.h"

#include "data/tables/data_config.h"
#include "engine/core/format.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

// Must follow the order of Value, since one index picks the key, the base value and the text.
constexpr std::array<std::string_view, PopUpBooster::kValueCount> kConfigKeys = {
    "super_duration",    "super_interval",     "super_tap_weight",
    "super_golden_rate", "super_heart_weight", "super_bubble_interval_weight"};
constexpr std::string_view kBuyLabel = "text_button_use";

}  // namespace

void PopUpBooster::Initialize(const std::string& price, std::function<void()> onClick) {
  _bellPrice = price;
  ShowBellPrice();
  buyButton->SetActiveButtonColor(ButtonColor::Green);
  buyButton->OnActiveClick = [this, onClick = std::move(onClick)] {
    // The state turns to closed as soon as closing begins, so a second tap during the animation
    // buys nothing.
    if (!IsOpen()) return;
    if (onClick) onClick();
    Close();
  };

  for (int i = 0; i < kValueCount; ++i) _valueBase[i] = data::DataConfig::Get(kConfigKeys[i]);
  ShowBaseValues();

  cancelButton->SetInteractive(true);
  cancelButton->OnActiveClick = [this] { Close(); };
  PopUp::Initialize();
}

void PopUpBooster::Open() {
  TutorialManager::Instance()->NextStep(EventTutorialType::Ticket, 0);
  TutorialManager::Instance()->NextStep(TutorialType::Booster, 0);
  PopUp::Open();
}

void PopUpBooster::SetInteractive(CurrencyType type, bool interactable, const std::string& ticket) {
  if (type == CurrencyType::Ticket) {
    buyButton->SetText(AmountText(IconType::Ticket, ticket + "/1"), kBuyLabel);
  } else {
    ShowBellPrice();
  }
  buyButton->SetInteractive(interactable);
}

void PopUpBooster::OnBonusSuperFeverDurationChange(float weight) {
  // The cast drops the fraction: a base of 15 at weight 1.5 gives 22.5 and reads 22s.
  boosterValues[kDuration]->SetText(
      Format("{0}s", static_cast<int>(_valueBase[kDuration] * weight)));
}

void PopUpBooster::OnBonusAutoTouchSpeedChange(float weight) {
  // A higher speed means a shorter interval, so the weight divides: 0.5 at weight 2 reads 0.25s.
  boosterValues[kTapInterval]->SetText(Format("{0:F2}s", _valueBase[kTapInterval] / weight));
}

void PopUpBooster::ShowBellPrice() {
  buyButton->SetText(AmountText(IconType::Bell, _bellPrice), kBuyLabel);
}

void PopUpBooster::ShowBaseValues() {
  OnBonusSuperFeverDurationChange(1);
  for (const Value seconds : {kTapInterval, kBubbleInterval}) {
    boosterValues[seconds]->SetText(Format("{0}s", _valueBase[seconds]));
  }
  for (const Value factor : {kTapWeight, kHeartWeight}) {
    boosterValues[factor]->SetText(Format("x{0}", static_cast<int>(_valueBase[factor])));
  }
  boosterValues[kGoldenRate]->SetText(Format("{0}%", Percent(_valueBase[kGoldenRate])));
}

}  // namespace game
