#pragma once

#include <functional>
#include <string_view>

namespace services {

// What the game needs of a social service.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // May be asked again while it is under way. `onComplete` is called on the main thread.
  virtual void Initialize(std::string_view appId, std::function<void()> onComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void EnableAutoLogAppEvents() = 0;
};

}  // namespace services
