#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/run.h"

namespace engine {

// An instant of the wall clock, free of time zones.
using WallTime = std::chrono::sys_seconds;

// The instant in the device's time zone, in a strftime format.
std::string FormatLocalTime(WallTime time, const char* format = "%Y-%m-%d %H:%M:%S");

// The frame clock, in seconds since the run began. It stands still while the game is paused.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  static double Now() { return Clock()._now; }
  static float Delta() { return Clock()._delta; }
  static double UnscaledNow() { return Clock()._unscaledNow; }
  static float UnscaledDelta() { return Clock()._unscaledDelta; }
  static std::uint64_t Frame() { return Clock()._frame; }
  static float Scale() { return Clock()._scale; }
  static void SetScale(float scale) { Clock()._scale = scale; }

  static void BeginFrame(float realSeconds);

 private:
  static Time& Clock() { return RunLocal<Time>(); }

  double _now = 0;
  double _unscaledNow = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  std::uint64_t _frame = 0;
};

}  // namespace engine
