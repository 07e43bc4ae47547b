#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/ads/local_ad_mediation.h"

namespace services {

class AdMediationInit : public engine::Component {
 public:
  std::unique_ptr<AdMediationSdk> sdk = std::make_unique<LocalAdMediation>();

  void Init();
  // Does nothing if no ad is ready. Rewards never wait for the outcome.
  void CallShowRewardedAd();
};

}  // namespace services
