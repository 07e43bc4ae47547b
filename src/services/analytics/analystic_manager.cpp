/*
 * Runs a small analytics session of its own: the first copy to start survives scene changes and
 * sends an event once the SDK is available, and a key press sends another with the elapsed time.
 * Without an SDK the key press still writes its log line.
 */
#include "services/analytics/analystic_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/scene/stage.h"
#include "services/analytics/analytics_sdk.h"
#include "services/first_instance.h"

namespace services {

using namespace engine;

void AnalysticManager::LogGameClear() {
  // The cast drops fractions of a second. 3725 seconds split into 1 hour, 2 minutes and 5 seconds;
  // hours don't wrap at 24.
  const std::chrono::hh_mm_ss elapsed(std::chrono::seconds(static_cast<std::int64_t>(Time::Now())));
  const std::string text = fmt::format("{0}시간 {1}분 {2}초 경과", elapsed.hours().count(),
                                       elapsed.minutes().count(), elapsed.seconds().count());
  const AnalyticsParameter parameters[] = {{"Time", text}};
  if (AnalyticsSdk* sdk = AnalyticsSdk::Current()) sdk->LogEvent("GameClear", parameters);
  log::Error("OnFirstOpenSlot: {}", text);
}

void AnalysticManager::OnStart() {
  if (!ClaimFirstInstance(*this)) return;
  Stage::Current().KeepAcrossScenes(GetNode());
  StartAnalytics([](bool isAvailable) {
    if (!isAvailable) return;
    AnalyticsSdk& sdk = *AnalyticsSdk::Current();
    sdk.ReportUncaughtExceptionsAsFatal();
    sdk.EnableDebugLogging();
    sdk.LogEvent("GameStart", {});
    log::Debug("GameStart");
  });
}

void AnalysticManager::Update() {
  // An unset function counts as not typing; calling it without that test would throw.
  if (Input::Current().WentDown(Key::U) && !(isTyping && isTyping())) LogGameClear();
}

}  // namespace services
