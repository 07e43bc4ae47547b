#pragma once

#include "common/singleton.h"

namespace services {

class AdMediationInit;
class AnalyticsLogger;
class AttributionInit;
class SocialSdkInit;

// Brings the four services up, once a run. A later copy destroys its own node.
class ADManager : public common::MonoSingleton<ADManager> {
 public:
  SocialSdkInit* socialSdk = nullptr;
  AnalyticsLogger* analytics = nullptr;
  AdMediationInit* adMediation = nullptr;
  AttributionInit* attribution = nullptr;

  void Init();

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace services
