#pragma once

#include <utility>

#include "engine/host/host.h"

namespace engine {

// A host for tests and tools: a virtual clock, and the events it is handed. The same device and the
// same events replay a run exactly.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(Device device) : device(std::move(device)) {}

  // To be changed between runs only.
  Device device;
  float frameSeconds = 1 / 60.0f;
  // Frames are drawn only while there is one.
  Surface* surface = nullptr;

  // Delivered in the next frame.
  void Send(HostEvent event) { _events.push_back(std::move(event)); }
  // Moves the wall clock alone, as while the game is closed.
  void Skip(std::chrono::seconds span) { _wallSeconds += static_cast<double>(span.count()); }

  const Device& GetDevice() const override { return device; }
  WallTime Now() const override {
    return kEpoch + std::chrono::seconds(static_cast<std::int64_t>(_wallSeconds));
  }
  float AwaitFrame() override {
    _wallSeconds += frameSeconds;
    return frameSeconds;
  }
  std::vector<HostEvent> PollEvents(bool /*isPaused*/) override {
    return std::exchange(_events, {});
  }
  Surface* GetSurface() override { return surface; }

 private:
  static constexpr WallTime kEpoch = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1);

  std::vector<HostEvent> _events;
  double _wallSeconds = 0;
};

}  // namespace engine
