/*
 * Takes screenshots with the Z key against an offscreen surface and compares the files in
 * Recordings with the number of success lines in the log. The fixture sets the surface and the log
 * hook before a test body runs. File builds the expected path from a wall clock second and a
 * number.
 */
#include "game/debug/screenshot.h"

#include "engine/render/surface.h"
#include "game/debug/debug_test.h"
#include "support/files.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class ScreenshotTest : public test::DebugTest {
 protected:
  ScreenshotTest() {
    StartWith();
    host.surface = surface.get();
    onLog = [this](std::string_view line) { shots += line == "A screenshot was taken!"; };
  }
  // The hook captures this fixture, so it is dropped before shots is destroyed.
  ~ScreenshotTest() override { onLog = nullptr; }

  fs::path File(WallTime time, int number) const {
    return folder /
           fmt::format("screenshot {}({}).png", FormatLocalTime(time, "%y-%m-%d %H-%M-%S"), number);
  }

  const fs::path folder = host.device.dataFolder / "Recordings";
  const std::unique_ptr<Surface> surface = Surface::Offscreen(90, 160);
  int shots = 0;
};

TEST_F(ScreenshotTest, HoldingZNumbersTheShotsWithinEachRealSecond) {
  const WallTime second = WallNow() + std::chrono::seconds(1);
  // Starting at the turn of a second makes the 1.2 seconds cross one boundary: two shots fall in
  // the first second as 0 and 1, and the third starts again at 0.
  RunUntil([&] { return WallNow() == second; });
  Time::SetScale(4);
  host.Send(KeyEvent{Key::Z, true});
  Seconds(1.2f);

  EXPECT_EQ(shots, 3);
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder), {}),
              testing::UnorderedElementsAre(File(second, 0), File(second, 1), File(WallNow(), 0)));
  EXPECT_THAT(test::ReadFile(File(second, 0)), testing::StartsWith("\x89PNG"));
}

TEST_F(ScreenshotTest, ClaimsNoShotThatWasNotWritten) {
  // With a plain file at that path the folder cannot be made, so the write fails.
  test::WriteFile(folder, "a file in the folder's place");
  PressKey(Key::Z);
  EXPECT_EQ(shots, 0);

  fs::remove(folder);
  Seconds(0.6f);
  PressKey(Key::Z);
  EXPECT_EQ(shots, 1);
}

}  // namespace
}  // namespace game
