/*
 * Drives an App on a scripted host frame by frame while a log capture collects its lines. Errors
 * are kept apart, and those that no test takes become failures in the destructor.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>

namespace test {

using namespace engine;

namespace {

std::filesystem::path NewFolder() {
  // mkdtemp replaces the six Xs in place, so the path has to be a writable string.
  std::string path = std::filesystem::temp_directory_path() / "mewsoleum-test-XXXXXX";
  return mkdtemp(path.data());
}

// Holds only a view, so the predicate must not outlive the text.
auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest()
    : host({.assetFolder = ShippedAssetFolder(), .dataFolder = NewFolder()}),
      _capture([this](log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == log::Level::Error) _errors.emplace_back(line);
      }) {
  StartRun();
}

EngineTest::~EngineTest() {
  // Ends the app first, so that errors from its shutdown still count and nothing uses the folder
  // when it is removed.
  app.reset();
  for (const std::string& error : _errors) ADD_FAILURE() << "unexpected error line: " << error;
  std::filesystem::remove_all(host.device.dataFolder);
}

// emplace destroys a run still going before it builds the next.
void EngineTest::StartRun() { app.emplace(host); }

void EngineTest::Quit() {
  host.Send(LifecycleEvent::Quit);
  EXPECT_FALSE(app->Frame());
  app.reset();
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) app->Frame();
}

void EngineTest::Seconds(float seconds) {
  // Rounded, because a float quotient can fall just short of a whole frame count.
  Frames(static_cast<int>(std::round(seconds / host.frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; !condition() && waited < seconds; waited += host.frameSeconds) Frames();
  return condition();
}

void EngineTest::Tap(Vec2 screenPoint) {
  host.Send(TouchEvent{TouchPhase::Began, screenPoint});
  host.Send(TouchEvent{TouchPhase::Ended, screenPoint});
  Frames();
}

bool EngineTest::TakeError(std::string_view text) {
  return std::erase_if(_errors, Containing(text)) > 0;
}

// Lines are never cleared, so those of earlier runs in the same test count too.
bool EngineTest::WasLogged(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(), Containing(text));
}

}  // namespace test
