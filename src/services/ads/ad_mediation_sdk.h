#pragma once

#include <string_view>

namespace services {

// What the game needs of an advertising service.
class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  virtual void Initialize(std::string_view sdkKey) = 0;
  virtual bool IsRewardedAdReady(std::string_view adUnit) const = 0;
  virtual void ShowRewardedAd(std::string_view adUnit) = 0;
};

}  // namespace services
