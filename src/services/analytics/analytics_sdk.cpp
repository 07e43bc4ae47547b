/*
 * Holds the run's one analytics SDK and wraps its start-up check. The SDK has to be installed
 * before StartAnalytics is called, or the callback is dropped with only an error logged.
 */
#include "services/analytics/analytics_sdk.h"

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace services {

using namespace engine;

AnalyticsSdk* AnalyticsSdk::Current() { return RunLocal<std::unique_ptr<AnalyticsSdk>>().get(); }

// Destroys the SDK installed before, so pointers obtained earlier from Current must not be kept
// across this call.
void AnalyticsSdk::Install(std::unique_ptr<AnalyticsSdk> sdk) {
  RunLocal<std::unique_ptr<AnalyticsSdk>>() = std::move(sdk);
}

void StartAnalytics(std::function<void(bool isAvailable)> onChecked) {
  AnalyticsSdk* sdk = AnalyticsSdk::Current();
  if (!sdk) return log::Error("The analytics start failed: no SDK is installed");
  // Catches only what is thrown while the check is being started; the callback runs in a later
  // frame, outside this try.
  try {
    sdk->CheckDependencies([onChecked = std::move(onChecked)](DependencyStatus status) {
      const bool isAvailable = status == DependencyStatus::Available;
      if (isAvailable) {
        log::Info("The analytics SDK is ready.");
      } else {
        log::Error("Not all analytics dependencies were resolved: status {}",
                   static_cast<int>(status));
      }
      onChecked(isAvailable);
    });
  } catch (const std::exception& error) {
    log::Error("The analytics start failed: {}", error.what());
  }
}

}  // namespace services
