/*
 * Polls the Z key late in each frame and captures the screen to a new file, no more often than the
 * delay allows. It goes by unscaled time, so the time-scale cheats do not change its pace.
 */
#include "game/debug/screenshot.h"

#include <filesystem>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/host/input.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path UnusedFile(const fs::path& folder) {
  const std::string time = FormatLocalTime(WallNow(), "%y-%m-%d %H-%M-%S");
  for (int number = 0;; ++number) {
    // Shots within one second share the time, so the number parts them: once (0) exists, the next
    // is (1).
    const fs::path file = folder / fmt::format("screenshot {}({}).png", time, number);
    if (std::error_code ignored; !fs::exists(file, ignored)) return file;
  }
}

void TakeShot() {
  const fs::path folder = App::Current().GetDevice().dataFolder / "Recordings";
  // A folder that can't be made shows up as a file that can't be written.
  std::error_code ignored;
  fs::create_directories(folder, ignored);

  const fs::path file = UnusedFile(folder);
  RunLocal<Renderer>().Capture(file, [file](bool isWritten) {
    if (isWritten) {
      log::Info("A screenshot was taken!");
    } else {
      log::Warning("Could not write {}", file.string());
    }
  });
}

}  // namespace

void Screenshot::LateUpdate() {
  if (!Input::Current().IsHeld(Key::Z) || Time::UnscaledNow() <= _next) return;
  // Before `_next` is set, so a Z that is typed does not use up the delay.
  if (isTyping && isTyping()) return;
  _next = Time::UnscaledNow() + delay;
  TakeShot();
}

}  // namespace game
