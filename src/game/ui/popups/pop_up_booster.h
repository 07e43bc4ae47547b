#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/text/text.h"
#include "game/ui/popups/pop_up.h"

namespace game {

class ColoredButton;

// Sells the super fever for a ticket or for bells, and lists what it does.
class PopUpBooster : public PopUp {
 public:
  // The order of `boosterValues`.
  enum Value {
    kDuration,
    kTapInterval,
    kTapWeight,
    kGoldenRate,
    kHeartWeight,
    kBubbleInterval,
    kValueCount
  };

  ColoredButton* buyButton = nullptr;
  DefaultButton* cancelButton = nullptr;
  std::array<engine::Text*, kValueCount> boosterValues{};

  // `price` is in bells; `onClick` makes the purchase.
  void Initialize(const std::string& price, std::function<void()> onClick);
  void Open() override;

  // Prices it in tickets, of which the player holds `ticket`, or else in bells.
  void SetInteractive(common::CurrencyType type, bool interactable, const std::string& ticket = {});
  void OnBonusSuperFeverDurationChange(float weight);
  void OnBonusAutoTouchSpeedChange(float weight);

 private:
  using PopUp::Initialize;

  void ShowBellPrice();
  void ShowBaseValues();

  std::array<float, kValueCount> _valueBase{};
  std::string _bellPrice;
};

}  // namespace game
