#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "services/analytics/analytics_sdk.h"

namespace services {

// Stands in for an analytics service by appending each event to a file, as one line of JSON.
class LocalAnalytics : public AnalyticsSdk, public engine::Object {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

  // When the file is full, the older half of it goes.
  explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes)
      : _file(std::move(file)), _maxBytes(maxBytes) {}

  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void ReportUncaughtExceptionsAsFatal() override;
  void EnableDebugLogging() override;

 private:
  engine::Task HandOver(std::future<DependencyStatus> check,
                        std::function<void(DependencyStatus)> onChecked);
  bool Append(const std::string& line) const;
  void DropOlderHalf(std::uintmax_t size) const;

  std::filesystem::path _file;
  std::uintmax_t _maxBytes;
  bool _hasReportedFailure = false;
};

}  // namespace services
