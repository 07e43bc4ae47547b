/*
 * Writes analytics events to a local file whose size is kept in check. Each event becomes one JSON
 * line, and Append first makes room if the line would pass the limit. The start-up check looks at
 * the file's folder on a worker thread, and HandOver brings the result back through a coroutine.
 */
#include "services/analytics/local_analytics.h"

#include <fstream>
#include <limits>
#include <utility>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/storage/stored_json.h"

namespace services {

using namespace engine;

namespace {

std::string JsonLine(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  std::string line = "{\"time\":";
  stored_json::Append(line, WallNow());
  line += ",\"event\":";
  stored_json::Append(line, std::string(name));
  line += ",\"parameters\":{";
  for (const auto& [key, value] : parameters) {
    // No comma goes before the first parameter, when the line still ends in the opening brace.
    if (line.back() != '{') line += ',';
    stored_json::Append(line, key);
    line += ':';
    stored_json::Append(line, value);
  }
  return line + "}}\n";
}

DependencyStatus CheckFolder(const std::filesystem::path& folder) {
  // The error code keeps this from throwing: a folder that can't be examined counts as missing, as
  // does the empty path of a bare file name.
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return DependencyStatus::Available;
  return DependencyStatus::UnavailableMissing;
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
  HandOver(std::async(std::launch::async, CheckFolder, _file.parent_path()), std::move(onChecked));
}

// Always in the next frame, however fast the worker is, so that a run replays exactly.
Task LocalAnalytics::HandOver(std::future<DependencyStatus> check,
                              std::function<void(DependencyStatus)> onChecked) {
  co_await NextFrame();
  // Waits here if the worker hasn't finished by the next frame.
  onChecked(check.get());
}

void LocalAnalytics::LogEvent(std::string_view name,
                              std::span<const AnalyticsParameter> parameters) {
  // The exchange gives false only at the first failure, so the warning appears once and later
  // failures are silent.
  if (Append(JsonLine(name, parameters)) || std::exchange(_hasReportedFailure, true)) return;
  log::Warning("Could not write to {}; analytics events are being dropped.", _file.string());
}

void LocalAnalytics::ReportUncaughtExceptionsAsFatal() {
  log::Debug("Local analytics: asked for crash reports, which it does not make");
}

void LocalAnalytics::EnableDebugLogging() {
  log::Debug("Local analytics: events go to {}", _file.string());
}

bool LocalAnalytics::Append(const std::string& line) const {
  std::error_code isMissing;
  const std::uintmax_t size = std::filesystem::file_size(_file, isMissing);
  // With a limit of 1048576, a file of 1048500 bytes and a line of 100 are too much together, so
  // the file is cut first.
  if (!isMissing && size + line.size() > _maxBytes) DropOlderHalf(size);
  std::ofstream out(_file, std::ios::binary | std::ios::app);
  return static_cast<bool>(out << line << std::flush);
}

void LocalAnalytics::DropOlderHalf(std::uintmax_t size) const {
  std::ifstream in(_file, std::ios::binary);
  // For 1048500 bytes this seeks to 1048500 - 524288 = 524212. The min keeps the offset from
  // wrapping below zero when the file is smaller than half the limit.
  in.seekg(static_cast<std::streamoff>(size - std::min(size, _maxBytes / 2)));
  // The seek usually lands inside a line, so the rest of that line is skipped to keep every line
  // whole.
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  const std::string kept(std::istreambuf_iterator<char>(in), {});
  std::ofstream(_file, std::ios::binary | std::ios::trunc) << kept;
}

}  // namespace services
