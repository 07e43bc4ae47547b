#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/host/host.h"

union SDL_Event;

namespace engine {

// The player's host: a window with the mouse as the finger. Minimising it is pause; closing it,
// SIGTERM and SIGINT are quit.
class SdlHost : public Host {
 public:
  // Throws FatalError when there is no display, or no folder for the save.
  SdlHost(const char* title, const char* dataFolderName);
  ~SdlHost() override;

  const Device& GetDevice() const override { return _device; }
  WallTime Now() const override;
  float AwaitFrame() override;
  std::vector<HostEvent> PollEvents(bool isPaused) override;
  Surface* GetSurface() override { return _surface.get(); }
  void SetTargetFrameRate(int framesPerSecond) override;
  void KeepScreenAwake() override;

 private:
  using Clock = std::chrono::steady_clock;

  std::optional<HostEvent> Translate(const SDL_Event& event);
  std::optional<HostEvent> TranslateMouse(const SDL_Event& event);
  Vec2 ToScreen(int windowX, int windowY) const;

  Device _device;
  std::unique_ptr<Surface> _surface;
  Clock::duration _framePeriod{};
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = _lastFrame;
  bool _isFingerDown = false;
};

}  // namespace engine
