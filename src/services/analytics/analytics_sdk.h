#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "services/analytics/analytics_event.h"

namespace services {

enum class DependencyStatus { Available, UnavailableMissing };

// What the game needs of an analytics service. There is one for the run, since events come from
// everywhere.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Null until one is installed.
  static AnalyticsSdk* Current();
  static void Install(std::unique_ptr<AnalyticsSdk> sdk);

  // `onChecked` is called on the main thread, in a later frame.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
  virtual void EnableDebugLogging() = 0;
};

// Checks the run's SDK and logs the outcome. `onChecked` is not called if the check cannot start.
void StartAnalytics(std::function<void(bool isAvailable)> onChecked);

}  // namespace services
