#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

class Surface;

// Screen points are pixels from the bottom left of the game's picture.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The first finger only.
struct TouchEvent {
  TouchPhase phase;
  Vec2 position;
};

// Positive notches roll away from the player.
struct WheelEvent {
  Vec2 position;
  float notches;
};

enum class Key { F12, U, Z, Backspace, Enter };

struct KeyEvent {
  Key key;
  bool isDown;
};

struct TextEvent {
  std::string text;
};

enum class LifecycleEvent { Pause, Resume, Quit };

using HostEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, LifecycleEvent>;

enum class SoundOutput { Speakers, Loopback, None };

// What stays the same for a whole run.
struct Device {
  Vec2 screenSize{720, 1280};
  // The part of the screen that no notch or system bar covers.
  Rect safeArea{{0, 0}, screenSize};
  // Such as "ko", "en_GB" or "zh_TW"; empty when the system does not say.
  std::string locale = "en";
  std::filesystem::path assetFolder = {};
  std::filesystem::path dataFolder = {};
  SoundOutput soundOutput = SoundOutput::None;
  std::uint32_t randomSeed = 1;
};

// The game's only door to the outside.
class Host {
 public:
  virtual ~Host() = default;

  virtual const Device& GetDevice() const = 0;
  virtual WallTime Now() const = 0;

  // Sleeps until the next frame is due, and gives the real seconds since the last one.
  virtual float AwaitFrame() = 0;
  // While paused it may sleep until there is an event.
  virtual std::vector<HostEvent> PollEvents(bool isPaused) = 0;

  // What to draw this frame on; null if nobody is looking.
  virtual Surface* GetSurface() = 0;

  virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
  virtual void KeepScreenAwake() {}
};

// The "assets" folder beside the executable.
std::filesystem::path ShippedAssetFolder();

}  // namespace engine
