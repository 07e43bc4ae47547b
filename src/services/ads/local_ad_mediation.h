#pragma once

#include "engine/core/log.h"
#include "services/ads/ad_mediation_sdk.h"

namespace services {

// Stands in for an advertising service, and never has an ad.
class LocalAdMediation : public AdMediationSdk {
 public:
  void Initialize(std::string_view /*sdkKey*/) override {
    engine::log::Debug("Local ads: started, with no ads to show");
  }
  bool IsRewardedAdReady(std::string_view /*adUnit*/) const override { return false; }
  void ShowRewardedAd(std::string_view /*adUnit*/) override {
    engine::log::Warning("Local ads: there is no ad to show");
  }
};

}  // namespace services
