/*
 * Drives the start of the social SDK and mirrors its progress in a status colour. Init makes the
 * first request, Update repeats it each frame until the SDK is up, and activation follows from the
 * completion callback.
 */
#include "services/social/social_sdk_init.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "services/settings.h"

namespace services {

using namespace engine;

namespace {

constexpr Color kNotAsked{0, 0, 0, 1};
constexpr Color kAlreadyUp{1, 0, 0, 1};
constexpr Color kStarting{0, 0, 1, 1};
constexpr Color kStarted{1, 1, 1, 1};

}  // namespace

void SocialSdkInit::Init() {
  // May find nothing; ShowStatus then does nothing and the start goes on.
  _statusLight = GetNode().GetInChildren<SpriteRenderer>();
  ShowStatus(kNotAsked);
  StartSdk();
}

void SocialSdkInit::StartSdk(const std::function<void()>& callback) {
  if (sdk->IsInitialized()) {
    ShowStatus(kAlreadyUp);
    Activate();
  } else {
    ShowStatus(kStarting);
    // A completion that comes inside this call, as LocalSocial's does, replaces the starting
    // colour at once.
    sdk->Initialize(settings::kSocialAppId, [this] {
      Activate();
      ShowStatus(kStarted);
    });
  }
  if (callback) callback();
}

void SocialSdkInit::Update() {
  if (!sdk->IsInitialized()) StartSdk();
}

void SocialSdkInit::OnPause(bool isPaused) {
  if (isPaused) return;
  if (sdk->IsInitialized()) return Activate();
  // Unlike StartSdk, this leaves the status colour alone.
  sdk->Initialize(settings::kSocialAppId, [this] { Activate(); });
}

void SocialSdkInit::Activate() {
  sdk->ActivateApp();
  sdk->EnableAutoLogAppEvents();
}

void SocialSdkInit::ShowStatus(Color color) {
  if (_statusLight) _statusLight->color = color;
}

}  // namespace services
