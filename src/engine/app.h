#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/run.h"
#include "engine/host/host.h"

namespace engine {

class KeyValueStore;
class SoundDevice;

// One run of the game on a host. Destroying it without a Quit event is as abrupt as a kill.
// The constructor and Frame() throw FatalError when the game cannot run.
class App {
 public:
  explicit App(Host& host);
  ~App();

  static App& Current();

  // Runs one frame; false once the game has quit.
  bool Frame();

  Host& GetHost() const { return _host; }
  const Device& GetDevice() const { return _host.GetDevice(); }
  KeyValueStore& Save() const { return *_save; }
  KeyValueStore& Preferences() const { return *_preferences; }
  SoundDevice& Sound() const { return *_sound; }

  // Runs at quit, after every component's OnQuit.
  void AddQuitHook(std::function<void()> hook) { _quitHooks.push_back(std::move(hook)); }

 private:
  void Handle(const TouchEvent& event);
  void Handle(const WheelEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(LifecycleEvent event);
  void SetPaused(bool isPaused);
  void Quit();
  void Checkpoint();
  void StepPhysics();

  Host& _host;
  std::unique_ptr<KeyValueStore> _save;
  std::unique_ptr<KeyValueStore> _preferences;
  std::unique_ptr<SoundDevice> _sound;
  // After the three above, so that whatever ends with the run can still use them.
  Run _run;
  std::vector<std::function<void()>> _quitHooks;
  double _physicsDebt = 0;
  bool _isPaused = false;
  bool _hasQuit = false;
};

// Shorthands for the current run.
inline KeyValueStore& SaveFile() { return App::Current().Save(); }
inline KeyValueStore& Preferences() { return App::Current().Preferences(); }
inline WallTime WallNow() { return App::Current().GetHost().Now(); }

}  // namespace engine
