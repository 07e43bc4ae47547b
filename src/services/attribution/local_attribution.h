#pragma once

#include "engine/core/log.h"
#include "services/attribution/attribution_sdk.h"

namespace services {

// Stands in for an attribution service by logging its calls.
class LocalAttribution : public AttributionSdk {
 public:
  void Start(std::string_view /*devKey*/, std::string_view /*appId*/) override {
    engine::log::Debug("Local attribution: started");
  }
  void LogAdRevenue(const AdRevenue& revenue) override {
    engine::log::Debug("Local attribution: {} ad revenue of {} {} in {}", revenue.adType,
                       revenue.amount, revenue.currency, revenue.country);
  }
};

}  // namespace services
