#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/scene/stage.h"

namespace test {

// A run with an empty scene on a scripted host, in a data folder of its own. An error line that the
// test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // A new run on the same data folder; one still going ends as if killed.
  void StartRun();
  void Quit();

  engine::Node& Scene() { return engine::Stage::Current().Scene(); }

  void Frames(int count = 1);
  void Seconds(float seconds);
  // False if it has not come true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  // Press and release within one frame, which this runs.
  void Tap(engine::Vec2 screenPoint);

  // Whether there was a line with that text in it; a taken error no longer fails the test.
  bool TakeError(std::string_view text);
  bool WasLogged(std::string_view text) const;

  engine::ScriptedHost host;
  std::optional<engine::App> app;

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  engine::log::Capture _capture;
};

}  // namespace test
