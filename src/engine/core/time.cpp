/*
 * Advances the run's frame clock and writes wall-clock instants as local text.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

// After a hitch the game slows down rather than leaps.
constexpr float kLongestFrame = 0.25f;

}  // namespace

std::string FormatLocalTime(WallTime time, const char* format) {
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  // A result that does not fit the buffer makes strftime return 0, which gives an empty string.
  return {text, std::strftime(text, sizeof text, format, &local)};
}

void Time::BeginFrame(float realSeconds) {
  Time& clock = Clock();
  clock._unscaledDelta = std::min(realSeconds, kLongestFrame);
  // Scaled after the cap: a real second at scale 0.5 adds 0.125.
  clock._delta = clock._unscaledDelta * clock._scale;
  clock._unscaledNow += clock._unscaledDelta;
  clock._now += clock._delta;
  ++clock._frame;
}

}  // namespace engine
