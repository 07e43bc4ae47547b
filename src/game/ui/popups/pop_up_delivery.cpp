/*
 * Binds two buttons to one callback, which is told whether the ad button was the one tapped, and
 * closes the panel afterwards.
 */
#include "game/ui/popups/pop_up_delivery.h"

#include "game/ui/amount_text.h"
#include "game/ui/buttons/default_button.h"

namespace game {

using namespace common;

void PopUpDelivery::Initialize(int reward, int adReward, std::function<void(bool isAd)> getReward) {
  _getReward = std::move(getReward);
  rewardText->SetText(GainText(IconType::Bell, std::to_string(reward)));
  adRewardText->SetText(GainText(IconType::Bell, std::to_string(adReward)));
  for (DefaultButton* choice : {button, adButton}) {
    choice->SetInteractive(true);
    choice->OnActiveClick = [this, isAd = choice == adButton] { Close(isAd); };
  }
}

void PopUpDelivery::Close(bool isAd) {
  // Closing clears the open state at once, so a tap during the animation pays nothing.
  if (!IsOpen()) return;
  if (_getReward) _getReward(isAd);
  Close();
}

}  // namespace game
