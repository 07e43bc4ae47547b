#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "services/social/local_social.h"

namespace engine {
class SpriteRenderer;
}

namespace services {

// Keeps asking the social SDK to start until it has, and activates the app again at every resume.
// A sprite renderer among its children shows how far that has got.
class SocialSdkInit : public engine::Component {
 public:
  std::unique_ptr<SocialSdk> sdk = std::make_unique<LocalSocial>();

  void Init();
  // The callback does not wait for the SDK.
  void StartSdk(const std::function<void()>& callback = nullptr);

 protected:
  void Update() override;
  void OnPause(bool isPaused) override;

 private:
  void Activate();
  void ShowStatus(engine::Color color);

  engine::SpriteRenderer* _statusLight = nullptr;
};

}  // namespace services
