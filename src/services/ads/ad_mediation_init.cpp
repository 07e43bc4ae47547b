/*
 * Hands the ad SDK its key, and requests a rewarded ad only when that same unit reports ready.
 */
#include "services/ads/ad_mediation_init.h"

#include "services/settings.h"

namespace services {

void AdMediationInit::Init() { sdk->Initialize(settings::kAdSdkKey); }

void AdMediationInit::CallShowRewardedAd() {
  if (sdk->IsRewardedAdReady(settings::kRewardedAdUnit))
    sdk->ShowRewardedAd(settings::kRewardedAdUnit);
}

}  // namespace services
