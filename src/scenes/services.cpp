/*
 * Makes one node that carries the ad manager and the service components, and links each component
 * to the manager by pointer. The analytics backend is settled before that, so one is in place when
 * the components are added. Two callbacks let the analytics ask the game for things without
 * including its headers.
 */
#include "scenes/services.h"

#include "engine/app.h"
#include "engine/render/sprite_renderer.h"
#include "services/ad_manager.h"
#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analystic_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/attribution_init.h"
#include "services/social/social_sdk_init.h"

namespace scenes {

using namespace engine;
using namespace services;

void BuildServices(Node& parent, std::function<void()> onQuit,
                   std::function<WallTime()> lastQuitTime) {
  // A backend installed earlier is kept. Only when there is none does a local one take its place,
  // with analytics.jsonl in the device's data folder as its file.
  if (!AnalyticsSdk::Current()) {
    const std::filesystem::path& folder = App::Current().GetDevice().dataFolder;
    AnalyticsSdk::Install(std::make_unique<LocalAnalytics>(folder / "analytics.jsonl"));
  }

  Node& node = parent.AddChild("Services");
  auto& manager = node.Add<ADManager>();
  manager.socialSdk = &node.Add<SocialSdkInit>();
  manager.analytics = &node.Add<AnalyticsLogger>();
  manager.adMediation = &node.Add<AdMediationInit>();
  manager.attribution = &node.Add<AttributionInit>();
  manager.analytics->onQuit = std::move(onQuit);
  manager.analytics->lastQuitTime = std::move(lastQuitTime);
  // Without a sprite, so that players never see it.
  node.AddChild("Status light").Add<SpriteRenderer>();
  if constexpr (MEWSOLEUM_DEBUG_TOOLS) node.Add<AnalysticManager>();
}

}  // namespace scenes
