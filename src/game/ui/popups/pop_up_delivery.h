#pragma once

#include <functional>

#include "engine/text/text.h"
#include "game/ui/popups/pop_up.h"

namespace game {

// Offers the delivery cat's bells, plainly or multiplied for an ad. Each opening pays once.
class PopUpDelivery : public PopUp {
 public:
  DefaultButton* button = nullptr;
  DefaultButton* adButton = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Text* adRewardText = nullptr;

  void Initialize(int reward, int adReward, std::function<void(bool isAd)> getReward);
  using PopUp::Close;
  // Takes the offer.
  void Close(bool isAd);

 private:
  using PopUp::Initialize;

  std::function<void(bool isAd)> _getReward;
};

}  // namespace game
