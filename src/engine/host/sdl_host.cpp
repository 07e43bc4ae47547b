/*
 * Runs the game in an SDL window and turns SDL's events into the engine's own. AwaitFrame sleeps
 * until a steady deadline and measures the real time that passed. PollEvents drains the queue
 * through Translate, which tries lifecycle changes, text and keys before it leaves the rest to
 * TranslateMouse. There the left button acts as the finger, and _isFingerDown ties moves and the
 * release to a press that was accepted.
 */
#include "engine/host/sdl_host.h"

#include <SDL.h>

#include <random>
#include <thread>
#include <utility>

#include "engine/core/errors.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
// A signal does not always wake SDL's wait.
constexpr int kPausedWaitMs = 200;

// Memory that SDL hands over must go back through SDL_free, not delete.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path DataFolder(const char* name) {
  // SDL creates the folder if it is missing, so null means that this failed.
  const SdlMemory<char> path(SDL_GetPrefPath("", name), SDL_free);
  if (!path) throw FatalError(fmt::format("There is no folder for the save: {}", SDL_GetError()));
  return path.get();
}

std::string PreferredLocale() {
  const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
  // SDL lists the locales by preference and ends the list with a null language; the first entry
  // alone is used here.
  if (!locale || !locale->language) return "";
  return locale->country ? fmt::format("{}_{}", locale->language, locale->country)
                         : locale->language;
}

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_F12: return Key::F12;
    case SDLK_u: return Key::U;
    case SDLK_z: return Key::Z;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
  }
}

std::optional<LifecycleEvent> ToLifecycle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return LifecycleEvent::Quit;
    case SDL_APP_WILLENTERBACKGROUND: return LifecycleEvent::Pause;
    case SDL_APP_DIDENTERFOREGROUND: return LifecycleEvent::Resume;
    // A window event names its kind in a second field, which is read below; for other events that
    // field would be meaningless.
    case SDL_WINDOWEVENT: break;
    default: return std::nullopt;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return LifecycleEvent::Pause;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so this has to end the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED: return LifecycleEvent::Resume;
    default: return std::nullopt;
  }
}

}  // namespace

// _device is declared before _surface, so its default screen size is already set when the window
// is made from it.
SdlHost::SdlHost(const char* title, const char* dataFolderName)
    : _surface(Surface::Window(title, _device.screenSize)) {
  // Lets the click that brings the window to the front count as a touch as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL holds the screen saver off by default; here it may run until KeepScreenAwake is called.
  SDL_EnableScreenSaver();
  // Until this is set the frame period is zero and AwaitFrame would not wait.
  SdlHost::SetTargetFrameRate(kDefaultFrameRate);
  _device.locale = PreferredLocale();
  _device.assetFolder = ShippedAssetFolder();
  _surface->SetIcon(_device.assetFolder / "Window" / "icon.png");
  _device.dataFolder = DataFolder(dataFolderName);
  _device.soundOutput = SoundOutput::Speakers;
  _device.randomSeed = std::random_device()();
}

// Defined here because the unique_ptr needs the whole Surface type to delete it.
SdlHost::~SdlHost() = default;

WallTime SdlHost::Now() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

float SdlHost::AwaitFrame() {
  // At 60 frames a second, waking 2 ms after a deadline still leaves the next one 16.7 ms after
  // the old. Waking 40 ms after it moves the next deadline to now, so the following call returns
  // at once.
  std::this_thread::sleep_until(_nextFrame);
  const Clock::time_point now = Clock::now();
  // Counting on from the last deadline keeps the rate exact; a late frame is not made up for.
  _nextFrame = std::max(_nextFrame + _framePeriod, now);
  return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

std::vector<HostEvent> SdlHost::PollEvents(bool isPaused) {
  if (isPaused) {
    // Given null, SDL leaves the event in the queue for the loop below.
    SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    // Keeps the time spent paused out of the next frame's seconds.
    _lastFrame = Clock::now();
    // A press held into the pause is forgotten: its later moves and release give no events.
    _isFingerDown = false;
  }
  std::vector<HostEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<HostEvent> translated = Translate(event)) events.push_back(*translated);
  }
  return events;
}

void SdlHost::SetTargetFrameRate(int framesPerSecond) {
  // The floor of 1 prevents a division by zero.
  _framePeriod = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
}

void SdlHost::KeepScreenAwake() { SDL_DisableScreenSaver(); }

std::optional<HostEvent> SdlHost::Translate(const SDL_Event& event) {
  if (const std::optional<LifecycleEvent> change = ToLifecycle(event)) return *change;
  if (event.type == SDL_TEXTINPUT) return TextEvent{event.text.text};
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const std::optional<Key> key = ToKey(event.key.keysym.sym);
    if (!key) return std::nullopt;
    return KeyEvent{*key, event.type == SDL_KEYDOWN};
  }
  return TranslateMouse(event);
}

std::optional<HostEvent> SdlHost::TranslateMouse(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 point = ToScreen(event.button.x, event.button.y);
      const bool isOnPicture = Rect{Vec2{0}, _device.screenSize}.Contains(point);
      // A press beside the picture starts no touch, but one begun on it may move outside and still
      // be reported.
      if (event.button.button != SDL_BUTTON_LEFT || !isOnPicture) return std::nullopt;
      _isFingerDown = true;
      return TouchEvent{TouchPhase::Began, point};
    }
    case SDL_MOUSEMOTION:
      if (!_isFingerDown) return std::nullopt;
      return TouchEvent{TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !_isFingerDown) return std::nullopt;
      _isFingerDown = false;
      return TouchEvent{TouchPhase::Ended, ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return WheelEvent{ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    default: return std::nullopt;
  }
}

Vec2 SdlHost::ToScreen(int windowX, int windowY) const {
  // The half takes the middle of the window pixel. A share of (0.5, 0.5) on a 720 by 1280 screen
  // gives (360, 640).
  return _surface->ToPictureShare(Vec2{windowX, windowY} + 0.5f) * _device.screenSize;
}

}  // namespace engine
