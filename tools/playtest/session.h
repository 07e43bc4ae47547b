#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_value_store.h"

namespace playtest {

// The real game on a scripted host with a save of its own, and a finger to play it with.
class Session {
 public:
  // The device's folders are filled in here.
  explicit Session(engine::Device device = {});
  ~Session();

  engine::ScriptedHost host;

  // While the game is closed.
  void EditSave(const std::function<void(engine::KeyValueStore&)>& edit);
  // Marks every tutorial as finished, also while the game is closed.
  void SkipTutorials();

  // Up to the title's first frame.
  void Launch();
  // Launches, and waits out the title.
  void Start();
  void Quit();
  void Kill();
  // Minimises the game and restores it that much later.
  void Leave(std::chrono::seconds absence);

  void Frames(int count = 1);
  void Seconds(float seconds);
  // False if it has not come true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  // The first T of the running game, hidden or not.
  template <class T>
  T& Find() const {
    return *engine::Stage::Current().Find<T>();
  }

  // The middle of the node on the screen.
  engine::Vec2 ScreenPoint(const engine::Node& node) const;
  // Whether a touch on the middle of this interface node would reach it or one of its children.
  bool CanPress(const engine::Node& node) const;
  // Whether the middle of this field node is on the screen, with none of the interface over it.
  bool IsInTheOpen(const engine::Node& node) const;

  // A press and a release within one frame, which these run.
  void Tap(engine::Vec2 screenPoint);
  void Tap(const engine::Node& node) { Tap(ScreenPoint(node)); }
  void Hold(engine::Vec2 screenPoint, float seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  // Turns the wheel over the list that holds the node. False if no list does.
  bool ScrollToward(const engine::Node& node);

  // Runs one frame and draws it.
  void Screenshot(const std::filesystem::path& png);

  // The error lines so far.
  std::vector<std::string> errors;
  // Sees every line of the log.
  std::function<void(std::string_view)> onLog;

 private:
  engine::log::Capture _capture;
  std::unique_ptr<engine::Surface> _surface;
  std::optional<engine::App> _app;
};

}  // namespace playtest
