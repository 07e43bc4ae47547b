/*
 * Plays the game on saves with one unusable value, and on database files that are damaged as a
 * whole. BadSaveTest first plays and quits once to get good copies of both databases. For each key
 * it writes them back with that one value replaced by the suite's parameter, then starts, plays
 * on, quits and compares. DamagedFileTest overwrites a file with random bytes: preferences are set
 * aside and begun again, while a save stops the start and stays as it is.
 */
#include <random>

#include "data/localization/localization.h"
#include "engine/storage/sqlite_connection.h"
#include "game/progress/tasks/task_manager.h"
#include "playtest/newcomer.h"
#include "playtest/saves.h"
#include "support/files.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace common;
using namespace engine;
using Entries = std::map<std::string, std::string>;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr char kSave[] = "save.db";
constexpr char kPreferences[] = "preferences.db";

// One key for each piece of code that reads one.
constexpr const char* kSaveKeys[] = {"Fish",
                                     "Ticket",
                                     "tomb",
                                     "ghost_2",
                                     "deco_2",
                                     "s_ghost_1",
                                     "costume_1",
                                     "currentCostume",
                                     "costume_1isClicked",
                                     "achievement_tap",
                                     "CurrentQuestID",
                                     "EnhanceGhost",
                                     "SpendFish",
                                     "currentTheme",
                                     "Theme2State",
                                     "IntroTutorial",
                                     "EventTutorial",
                                     "CurrentIntroTutorial",
                                     "quitTime",
                                     "playCount",
                                     "BGM",
                                     "dataClear"};
constexpr const char* kPreferenceKeys[] = {"Language", "SFXVol"};

struct Rubbish {
  const char* name;
  const char* text;
};

// The texts fail at different depths: "{meow" is no JSON at all, while 99999999999 is valid JSON
// but too large for a 32-bit int. The names become part of the test names, so they must be unique
// and without spaces.
constexpr Rubbish kRubbish[] = {{"WrongType", "\"cat\""},        {"Negative", "-7"},
                                {"Huge", "99999999999"},         {"EmptyList", "[]"},
                                {"WildList", "[-5,2000000000]"}, {"NotJson", "{meow"}};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// beside the one in GameTest.
class BadSaveTest : public test::GameTest, public testing::WithParamInterface<Rubbish> {
 protected:
  BadSaveTest() {
    // Long frames, because only the outcome matters here.
    host.frameSeconds = 0.1f;
    EditSave([](KeyValueStore& save) {
      playtest::saves::Middle(save);
      save.Set("costume_1", 2);
      save.Set("currentCostume", std::map<int, std::string>{{1, "costume_1"}});
    });
    SkipTutorials();
    Start();
    PlaysOn();
    Quit();
    // Read after the quit, so that the copies hold what the game itself writes, not just what was
    // put in above.
    for (const char* file : {kSave, kPreferences}) _played[file] = Read(file);
  }

  void ExpectToSurvive(const char* file, const std::string& key) {
    SCOPED_TRACE(key);
    // Both files go back to the good copies first, so that the damage of one key cannot reach the
    // next.
    for (const auto& [name, entries] : _played) Write(name, entries);
    Entries spoiled = _played[file];
    spoiled[key] = GetParam().text;
    Write(file, spoiled);
    std::string lines;
    // The handler refers to a local string, so it has to be taken off again before this method
    // returns.
    onLog = [&](std::string_view line) { lines.append(line) += '\n'; };

    Start();
    EXPECT_TRUE(PlaysOn());
    Quit();

    onLog = nullptr;
    // The log must name the key with its raw text, such as "Fish": -7.
    EXPECT_THAT(lines, testing::HasSubstr(fmt::format("\"{}\": {}", key, GetParam().text)));
    // A bad value belongs in the log but must not count as an error. The exchange also empties the
    // list for the next key.
    EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty());
    ExpectTheRestToStand(key);
  }

 private:
  bool PlaysOn() {
    const TaskManager& tasks = *GameManager::Instance()->taskManager;
    // Starting is not enough: the count of tomb touches must rise, which shows that the game still
    // takes input and keeps its counters.
    const int before = tasks.GetConditionCount(ConditionType::TouchTomb);
    return playtest::Newcomer(*this).PlayUntil(
        [&] { return tasks.GetConditionCount(ConditionType::TouchTomb) > before; }, 2);
  }

  // No level, grade or counter has gone back.
  void ExpectTheRestToStand(const std::string& spoiledKey) {
    Entries now = Read(kSave);
    for (const auto& [key, text] : _played[kSave]) {
      // Values that are not plain digits, such as lists and quoted texts, have no order to compare
      // and are passed over.
      if (key == spoiledKey || text.find_first_not_of("0123456789") != std::string::npos) continue;
      // A costume may come off, but stays owned.
      EXPECT_GE(std::stoi(now[key]),
                key.starts_with("costume_") ? std::min(std::stoi(text), 1) : std::stoi(text))
          << key;
    }
  }

  Entries Read(const std::string& file) const {
    SqliteConnection connection(host.device.dataFolder / file);
    SqliteStatement rows(connection, "SELECT key, value FROM entries");
    Entries entries;
    while (rows.NextRow()) entries.emplace(rows.Text(0), rows.Text(1));
    return entries;
  }

  void Write(const std::string& file, const Entries& entries) const {
    SqliteConnection connection(host.device.dataFolder / file);
    connection.Execute("PRAGMA synchronous=OFF; BEGIN; DELETE FROM entries");
    SqliteStatement insert(connection, "INSERT INTO entries VALUES(?1, ?2)");
    for (const auto& [key, text] : entries) insert.Run({key, text});
    connection.Execute("COMMIT");
  }

  std::map<std::string, Entries> _played;
};

TEST_P(BadSaveTest, IsLoggedAndCostsNothingElse) {
  for (const char* key : kSaveKeys) ExpectToSurvive(kSave, key);
  for (const char* key : kPreferenceKeys) ExpectToSurvive(kPreferences, key);
}

// What a failing disk or another program may leave in place of a file.
std::string Rubble() {
  // The standard fixes what this generator gives for a seed, so the bytes are the same in each run
  // and on each platform.
  std::mt19937 random(14);
  std::string bytes(8192, 0);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class DamagedFileTest : public test::GameTest {
 protected:
  DamagedFileTest() {
    StartWith();
    Quit();
  }

  fs::path PathOf(const char* file) const { return host.device.dataFolder / file; }
};

TEST_F(DamagedFileTest, DamagedPreferencesAreSetAsideAndTheGameStartsAfresh) {
  using data::Language;
  using data::Localization::CurrentLanguage;
  Start();
  // Korean is not what a fresh start gives, so English after the damage shows that the old
  // preferences were really dropped.
  data::Localization::SetCurrentLanguage(Language::Korean);
  Quit();
  const std::string rubble = Rubble();
  test::WriteFile(PathOf(kPreferences), rubble);
  std::vector<std::string> lines;
  onLog = [&](std::string_view line) {
    if (line.find(kPreferences) != std::string_view::npos) lines.emplace_back(line);
  };

  Start();
  EXPECT_EQ(CurrentLanguage(), Language::English);
  data::Localization::SetCurrentLanguage(Language::Korean);
  Quit();
  // Compared inside EXPECT_TRUE, so that a failure does not print thousands of random bytes.
  EXPECT_TRUE(test::ReadFile(PathOf("preferences.db.damaged")) == rubble);
  ASSERT_THAT(lines, testing::ElementsAre(HasSubstr("preferences.db.damaged")));

  Start();
  EXPECT_EQ(CurrentLanguage(), Language::Korean);
  // Still the one line from before: the second start found a sound file and had nothing to set
  // aside.
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DamagedFileTest, ADamagedSaveStopsTheStartUntouchedAndSaysWhatToDo) {
  const std::string rubble = Rubble();
  test::WriteFile(PathOf(kSave), rubble);
  const std::tuple<const char*, const char*, const char*> languages[] = {
      {"en_GB", "Nothing in it was changed", "To begin anew, move the file"},
      {"ko_KR", "그대로 두었어요", "다른 폴더로 옮겨 주세요"}};
  for (const auto& [locale, untouched, whatToDo] : languages) {
    SCOPED_TRACE(locale);
    host.device.locale = locale;
    // The path is read whole on a line of its own, and SQLite's reason in English comes last.
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(
                    HasSubstr(fmt::format("\n{}\n", PathOf(kSave).string())), HasSubstr(untouched),
                    HasSubstr(whatToDo), testing::EndsWith("file is not a database"))));
    Kill();
    // Checked after each attempt, since the second language has to meet the same damaged file.
    EXPECT_TRUE(test::ReadFile(PathOf(kSave)) == rubble);
  }
  // Unlike preferences, a save is not moved out of the way.
  EXPECT_FALSE(fs::exists(PathOf("save.db.damaged")));
}

// Runs the test once for each kind of rubbish, and each run goes through all the keys.
INSTANTIATE_TEST_SUITE_P(EachKey, BadSaveTest, testing::ValuesIn(kRubbish),
                         [](const auto& rubbish) { return rubbish.param.name; });

}  // namespace
}  // namespace game
