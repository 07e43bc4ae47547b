#pragma once

#include "engine/core/log.h"
#include "services/social/social_sdk.h"

namespace services {

// Stands in for a social service by logging its calls.
class LocalSocial : public SocialSdk {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::string_view /*appId*/, std::function<void()> onComplete) override {
    engine::log::Debug("Local social: started");
    _isInitialized = true;
    onComplete();
  }
  void ActivateApp() override { engine::log::Debug("Local social: app activated"); }
  void EnableAutoLogAppEvents() override { engine::log::Debug("Local social: app events on"); }

 private:
  bool _isInitialized = false;
};

}  // namespace services
