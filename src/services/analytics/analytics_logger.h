#pragma once

#include <functional>

#include "common/singleton.h"
#include "engine/core/time.h"
#include "services/analytics/analytics_event.h"

namespace services {

// Starts analytics, counts the game's starts, and sends everybody's events.
class AnalyticsLogger : public common::MonoSingleton<AnalyticsLogger> {
 public:
  // Sends the summary analytics. Called at quit, once the dependency check has ended.
  std::function<void()> onQuit;
  // When the game was last left. The game hands it over, having moved the saved one up as it
  // started; without it, the start counts as a first one.
  std::function<engine::WallTime()> lastQuitTime;

  // Safe in any run: without a service they only write their debug line.
  static void LogEvent(AnalyticsEvent kind, AnalyticsParameter parameter);
  static void LogEvent(AnalyticsEvent kind, AnalyticsParameter first, AnalyticsParameter second);

  void Init();
  void EventLogGameEnter();
  void EventOnDisabled();

 protected:
  void OnDestroy() override;
};

}  // namespace services
