/*
 * Checks what the game reports and keeps across pauses, quits and starts, including a start on an
 * odd saved value or on broken data. Tests that read the log set onLog before the start, so the
 * first lines are caught too, and clear it at the end, because the lambda refers to locals of the
 * test.
 */
#include "game/game_manager.h"

#include <fstream>

#include "engine/core/errors.h"
#include "support/field_test.h"
#include "support/files.h"

namespace game {
namespace {

using namespace common;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using GameManagerTest = test::FieldTest;

TEST_F(GameManagerTest, APauseSendsTheSummaryAtMostEveryTenMinutes) {
  std::vector<std::string> playTimes;
  onLog = [&](std::string_view line) {
    if (line.starts_with("GamePlayTime")) playTimes.emplace_back(line);
  };
  StartWith();
  Leave(1s);
  Leave(1s);
  EXPECT_EQ(playTimes.size(), 1);

  // With frames of a sixtieth of a second, one frame at this scale lasts 601 seconds, just over
  // the ten minutes that hold back the second summary.
  engine::Time::SetScale(60 * 601);
  Frames();
  engine::Time::SetScale(1);
  Leave(1s);
  EXPECT_THAT(playTimes, testing::ElementsAre(testing::_, "GamePlayTime//Playtime/00h 10m 02s"));
  onLog = nullptr;
}

TEST_F(GameManagerTest, AQuitSendsOneSummary) {
  StartWith();
  Seconds(2);
  Quit();
  const std::string events = test::ReadFile(host.device.dataFolder / "analytics.jsonl");
  for (const char* event : {"GamePlayTime", "CurrencyBell", "LevelAllDeco"}) {
    std::size_t count = 0;
    // Each search begins one character past the last hit, so the loop moves on and ends at npos.
    for (std::size_t at = events.find(event); at != std::string::npos;
         at = events.find(event, at + 1))
      ++count;
    EXPECT_EQ(count, 1) << event;
  }
}

TEST_F(GameManagerTest, TheCountOfStartsTellsWhenTheGameWasLeftThoughTheStartMovesThatOn) {
  // Kept in a local, as the start replaces the saved time that the log line has to show.
  const engine::WallTime left = host.Now() - 30h;
  SkipTutorials();
  EditSave([&](engine::KeyValueStore& save) { save.Set("quitTime", left); });
  std::string counted;
  onLog = [&](std::string_view line) {
    if (line.starts_with("GamePlayCount")) counted = line;
  };
  Start();
  Frames(2);
  EXPECT_EQ(counted, "GamePlayCount//Count/0//LastDate/" + engine::FormatLocalTime(left));
  onLog = nullptr;
}

TEST_F(GameManagerTest, AnUnknownSavedThemeReadsAsTheFirst) {
  StartWith({{"currentTheme", 3}});
  EXPECT_EQ(Find<EntityManager>().CurrentTheme(), 1);
}

TEST_F(GameManagerTest, BrokenDesignDataStopsTheStartAndSparesTheSave) {
  StartWith({{"tomb", 7}});
  Quit();

  const fs::path shipped = host.device.assetFolder;
  // Only a copy in the data folder is broken; the shipped assets stay whole for the second start.
  const fs::path broken = host.device.assetFolder = host.device.dataFolder / "assets";
  fs::copy(shipped, broken, fs::copy_options::recursive);
  fs::remove(broken / "GameData/_GameData.db");
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // start.
  std::ofstream(broken / "GameData/_GameData.db") << "not a database";
  EXPECT_THROW(Start(), engine::FatalError);
  Kill();

  host.device.assetFolder = shipped;
  Start();
  EXPECT_EQ(engine::SaveFile().GetInt("tomb", 0), 7);
}

}  // namespace
}  // namespace game
