#pragma once

#include <string_view>

// The services' keys and ids, from the CMake settings of the same names. They are never logged.
namespace services::settings {

inline constexpr std::string_view kSocialAppId = MEWSOLEUM_SOCIAL_APP_ID;
inline constexpr std::string_view kAdSdkKey = MEWSOLEUM_AD_SDK_KEY;
inline constexpr std::string_view kRewardedAdUnit = MEWSOLEUM_REWARDED_AD_UNIT;
inline constexpr std::string_view kAttributionDevKey = MEWSOLEUM_ATTRIBUTION_DEV_KEY;
inline constexpr std::string_view kAttributionAppId = MEWSOLEUM_ATTRIBUTION_APP_ID;

}  // namespace services::settings
