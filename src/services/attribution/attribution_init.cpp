/*
 * Hands the attribution SDK its key and app id, and sends ad revenue through the same object.
 */
#include "services/attribution/attribution_init.h"

#include "services/settings.h"

namespace services {

void AttributionInit::Init() {
  sdk->Start(settings::kAttributionDevKey, settings::kAttributionAppId);
}

void AttributionInit::LogAdRevenue() {
  sdk->LogAdRevenue({.adType = "rewarded", .amount = 0, .currency = "USD", .country = "US"});
}

}  // namespace services
