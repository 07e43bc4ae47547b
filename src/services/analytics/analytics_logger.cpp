/*
 * Sends events to the installed SDK, and runs the start and quit steps of analytics. Init lets
 * only the first copy go on, then waits for the dependency check, whose callback sends the play
 * count and registers the quit hook.
 */
#include "services/analytics/analytics_logger.h"

#include <climits>

#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytics_sdk.h"
#include "services/first_instance.h"

namespace services {

using namespace engine;

namespace {

constexpr std::string_view kPlayCountKey = "playCount";

// The debug line is written with or without an SDK. An event with Count 3 gives
// "GamePlayCount//Count/3", each further parameter adding another "//key/value".
void Send(AnalyticsEvent kind, std::initializer_list<AnalyticsParameter> parameters) {
  if (AnalyticsSdk* sdk = AnalyticsSdk::Current()) sdk->LogEvent(NameOf(kind), parameters);
  std::string line(NameOf(kind));
  for (const auto& [key, value] : parameters) line += fmt::format("//{}/{}", key, value);
  log::Debug("{}", line);
}

}  // namespace

void AnalyticsLogger::LogEvent(AnalyticsEvent kind, AnalyticsParameter parameter) {
  Send(kind, {std::move(parameter)});
}

void AnalyticsLogger::LogEvent(AnalyticsEvent kind, AnalyticsParameter first,
                               AnalyticsParameter second) {
  Send(kind, {std::move(first), std::move(second)});
}

void AnalyticsLogger::Init() {
  if (!ClaimFirstInstance(*this)) return;
  // A Ref rather than a bare this, since the component may be destroyed before the check ends or
  // the game quits.
  StartAnalytics([self = Ref(*this)](bool isAvailable) {
    if (self && isAvailable) self->EventLogGameEnter();
    // Registered even if the SDK is unavailable, so onQuit still gets its call.
    App::Current().AddQuitHook([self] {
      if (self) self->EventOnDisabled();
    });
  });
}

void AnalyticsLogger::EventLogGameEnter() {
  // The upper limit leaves room for the count + 1 below. The count sent is that of earlier starts,
  // so a first start sends 0.
  const int count = SaveFile().GetInt(kPlayCountKey, 0, 0, INT_MAX - 1);
  LogEvent(AnalyticsEvent::GamePlayCount, {"Count", std::to_string(count)},
           {"LastDate", FormatLocalTime(lastQuitTime ? lastQuitTime() : WallNow())});
  SaveFile().Set(kPlayCountKey, count + 1);
}

void AnalyticsLogger::EventOnDisabled() {
  if (onQuit) onQuit();
}

void AnalyticsLogger::OnDestroy() {
  // The end of a spare copy is no shutdown.
  if (IsFirstInstance(*this)) MonoSingleton::OnDestroy();
}

}  // namespace services
