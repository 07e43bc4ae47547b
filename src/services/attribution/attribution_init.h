#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/attribution/local_attribution.h"

namespace services {

class AttributionInit : public engine::Component {
 public:
  std::unique_ptr<AttributionSdk> sdk = std::make_unique<LocalAttribution>();

  void Init();
  // Sends one fixed sample record.
  void LogAdRevenue();
};

}  // namespace services
