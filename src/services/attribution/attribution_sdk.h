#pragma once

#include <string_view>

namespace services {

struct AdRevenue {
  std::string_view adType;
  double amount = 0;
  std::string_view currency;
  std::string_view country;
};

// What the game needs of an install-attribution service.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void Start(std::string_view devKey, std::string_view appId) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
