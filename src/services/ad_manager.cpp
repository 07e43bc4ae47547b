/*
 * Starts the social, analytics, advertising and attribution services, in that order, when the
 * first copy starts. Revenue is logged last because attribution must be started before it. All
 * four pointers must be set by then, as none is checked.
 */
#include "services/ad_manager.h"

#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analytics_logger.h"
#include "services/attribution/attribution_init.h"
#include "services/first_instance.h"
#include "services/social/social_sdk_init.h"

namespace services {

void ADManager::Init() {
  engine::Stage::Current().KeepAcrossScenes(GetNode());
  socialSdk->Init();
  analytics->Init();
  adMediation->Init();
  attribution->Init();
  attribution->LogAdRevenue();
}

void ADManager::OnStart() {
  if (ClaimFirstInstance(*this)) Init();
}

void ADManager::OnDestroy() {
  // The end of a spare copy is no shutdown.
  if (IsFirstInstance(*this)) MonoSingleton::OnDestroy();
}

}  // namespace services
