/*
 * Writes to the running app's save, then opens copies of its files to see what has reached the
 * disk. Values are stored as JSON text in an SQLite table, and fresh changes sit in the "-wal" log
 * beside the database, so the two files together make up the save. Copies are needed because the
 * store turns away a second opener of the same path. Other tests put bad values, damaged files and
 * a full disk in its way.
 */
#include "engine/storage/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/errors.h"
#include "engine/storage/sqlite_connection.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Flags = std::map<int, bool>;
using Texts = std::map<int, std::string>;

// No file can be written to while it lives.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
  // the write to fail with an error the store can handle.
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Lowers the soft limit and keeps the hard one, so that the destructor may raise it again.
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes up first, so no write can meet the old handler while files are still barred.
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _limit{};
};

class KeyValueStoreTest : public test::EngineTest {
 protected:
  // The save as a kill at this moment would leave it.
  fs::path CopyOfSave() {
    const fs::path copy = folder / ("copy" + std::to_string(++_copies));
    for (const char* ending : {"", "-wal"}) {
      WriteFile(copy.string() + ending, ReadFile(save.string() + ending));
    }
    return copy;
  }

  void StartWith(std::string_view json) {
    // The app must let go of the save first, and the inner block closes its connection before the
    // new run opens the file. Writing straight to the table gets text in that Set would not
    // produce.
    app.reset();
    {
      SqliteConnection connection(save);
      SqliteStatement(connection, "REPLACE INTO entries VALUES('key', ?1)").Run({json});
    }
    StartRun();
  }

  const fs::path folder = host.device.dataFolder;
  const fs::path save = folder / "save.db";

 private:
  int _copies = 0;
};

TEST_F(KeyValueStoreTest, EveryTypeSurvivesAKillAsJson) {
  const WallTime time = WallNow() + std::chrono::seconds(17 * 3600 + 5 * 60 + 9);
  const Texts texts{{1, "12.34a"}, {7, "\"냥\"\n"}};
  SaveFile().Set("bool", true);
  SaveFile().Set("float", 0.1f);
  SaveFile().Set("flags", Flags{{-1, true}, {2, false}});
  SaveFile().Set("gone", 1);
  SaveFile().Set("int", -5);
  SaveFile().Set("ints", std::vector{500, 1});
  SaveFile().Set("texts", texts);
  SaveFile().Set("time", time);
  SaveFile().Delete("gone");

  const KeyValueStore store(CopyOfSave());
  EXPECT_TRUE(store.GetBool("bool", false));
  EXPECT_EQ(store.GetFloat("float", 0), 0.1f);
  EXPECT_EQ(store.GetFlags("flags"), (Flags{{-1, true}, {2, false}}));
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(store.GetInt("int", 0), -5);
  EXPECT_EQ(store.GetInts("ints", {}), (std::vector{500, 1}));
  EXPECT_EQ(store.GetTexts("texts"), texts);
  EXPECT_EQ(store.GetTime("time", {}), time);
  EXPECT_FALSE(WasLogged("bad value"));

  SqliteConnection connection(CopyOfSave());
  SqliteStatement values(connection, "SELECT group_concat(value, ' ') FROM entries");
  ASSERT_TRUE(values.NextRow());
  // The rows come in key order, so the flags stand before 0.1 though they were set after it.
  // Integer keys turn into strings, as JSON objects demand, and 0.1f keeps its short form.
  EXPECT_EQ(values.Text(0), R"(true {"-1":true,"2":false} 0.1 -5 [500,1] )"
                            R"({"1":"12.34a","7":"\"냥\"\n"} "2026-03-01T17:05:09Z")");

  SaveFile().DeleteAll();
  EXPECT_FALSE(KeyValueStore(CopyOfSave()).Has("int"));
}

TEST_F(KeyValueStoreTest, AnUnchangedValueIsNotWritten) {
  SaveFile().Set("key", 1);
  const std::string log = ReadFile(folder / "save.db-wal");
  SaveFile().Set("key", 1);
  SaveFile().Delete("other");
  EXPECT_EQ(ReadFile(folder / "save.db-wal"), log);
}

TEST_F(KeyValueStoreTest, NestedChangesReachTheFileTogether) {
  SaveFile().Atomically([&] {
    SaveFile().Atomically([] { SaveFile().Set("paid", 1); });
    EXPECT_TRUE(SaveFile().Has("paid"));
    // The inner block has ended, but its change waits for the outer one: the running store sees
    // it, a copy of the files does not.
    EXPECT_FALSE(KeyValueStore(CopyOfSave()).Has("paid"));
    SaveFile().Set("got", 1);
  });
  const KeyValueStore store(CopyOfSave());
  EXPECT_TRUE(store.Has("paid") && store.Has("got"));
}

TEST_F(KeyValueStoreTest, RubbishReadsAsTheFallback) {
  // These are wrong in syntax, in type, in range, by a day or hour that does not exist, by one
  // element or by invalid UTF-8. The last nests deep enough to exhaust the stack of a simple
  // recursive parser.
  for (const std::string& json :
       {std::string(""), std::string("{"), std::string("null"), std::string("1e999"),
        std::string("\"2026-02-30T00:00:00Z\""), std::string("\"2026-03-01T25:00:00Z\""),
        std::string("[1,\"2\"]"), std::string("\xff"), std::string(100'000, '[')}) {
    SCOPED_TRACE(json.substr(0, 30));
    StartWith(json);
    EXPECT_TRUE(SaveFile().GetBool("key", true));
    EXPECT_EQ(SaveFile().GetInt("key", 7), 7);
    EXPECT_EQ(SaveFile().GetFloat("key", 7), 7);
    EXPECT_EQ(SaveFile().GetTime("key", WallNow()), WallNow());
    EXPECT_EQ(SaveFile().GetInts("key", {7}), std::vector{7});
    EXPECT_TRUE(SaveFile().GetTexts("key").empty());
  }
  EXPECT_TRUE(WasLogged("\"key\": null"));
}

TEST_F(KeyValueStoreTest, ANearMissReadsAsTheNearestValidValue) {
  // With a range of 1 to 99, too big gives 99, too small gives 1, and 4.6 rounds to 5. As 1e30
  // does not fit an int, it has to be limited before it is converted.
  for (const auto& [json, nearest] :
       {std::pair{"2000000000", 99}, {"1e30", 99}, {"-3", 1}, {"4.6", 5}}) {
    StartWith(json);
    EXPECT_EQ(SaveFile().GetInt("key", 7, 1, 99), nearest);
    EXPECT_TRUE(WasLogged(json));
  }
  StartWith(R"({"1":true,"x":true,"2":0})");
  EXPECT_EQ(SaveFile().GetFlags("key"), (Flags{{1, true}}));
}

TEST_F(KeyValueStoreTest, ADamagedFileIsNamedAndLeftAlone) {
  // Enough keys to fill more than one page, so that offset 4096 falls on the second. The
  // checkpoint moves them into the database, and the Set after it leaves a change in the log.
  for (int i = 0; i < 600; ++i) SaveFile().Set("key" + std::to_string(i), i);
  SaveFile().Checkpoint();
  SaveFile().Set("key1", -1);
  const std::string sound = ReadFile(save);
  const std::string log = ReadFile(folder / "save.db-wal");
  const auto scribbled = std::string(sound).replace(4096, 64, 64, 'x');
  SqliteConnection(folder / "foreign.db").Execute("CREATE TABLE other(x)");

  // The sizes cut a sound file after its 100-byte header, after its first page and one byte before
  // its end. A log must not make up for a scribbled page or an empty database, and a valid
  // database with other tables is refused too.
  const std::pair<std::string, std::string> cases[] = {{"x", ""},
                                                       {std::string(8192, 'x'), ""},
                                                       {sound.substr(0, 100), ""},
                                                       {sound.substr(0, 4096), ""},
                                                       {sound.substr(0, sound.size() - 1), ""},
                                                       {scribbled, ""},
                                                       {scribbled, log},
                                                       {"", log},
                                                       {ReadFile(folder / "foreign.db"), ""}};
  for (const auto& [bytes, logBytes] : cases) {
    SCOPED_TRACE(bytes.size());
    const fs::path file = folder / "damaged.db";
    WriteFile(file, bytes);
    WriteFile(folder / "damaged.db-wal", logBytes);
    // The braces matter: KeyValueStore(file); would declare a variable named file instead of
    // opening the store.
    EXPECT_THAT([&] { KeyValueStore{file}; }, ThrowsMessage<FatalError>(HasSubstr(file.string())));
    EXPECT_TRUE(ReadFile(file) == bytes);
    EXPECT_TRUE(ReadFile(folder / "damaged.db-wal") == logBytes);
  }
}

TEST_F(KeyValueStoreTest, ASecondCopyIsTurnedAwayAndHarmsNothing) {
  // The second round shows that a new run claims the save afresh after the old one let go of it.
  for (int run = 1; run <= 2; ++run) {
    EXPECT_THAT([&] { KeyValueStore{save}; }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
    SaveFile().Set("key", run);
    EXPECT_EQ(KeyValueStore(CopyOfSave()).GetInt("key", 0), run);
    StartRun();
  }
  EXPECT_NO_THROW(KeyValueStore(folder / "not" / "there" / "save.db"));
}

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedOnceKeptAndTriedAgain) {
  SaveFile().Set("old", 1);
  bool wasLogged = false;
  {
    const FullDisk fullDisk;
    SaveFile().Set("key", 1);
    // The limit holds for the whole process, so the result is carried out of the block and checked
    // once files can be written again.
    wasLogged = TakeError("save.db");
    SaveFile().Set("key", 2);
    SaveFile().Delete("old");
    Seconds(3);
    SaveFile().Checkpoint();
  }
  EXPECT_TRUE(wasLogged);
  EXPECT_TRUE(SaveFile().HasFailedWrites());
  EXPECT_EQ(SaveFile().GetInt("key", 0), 2);

  // Long enough for the next try, which writes the held-back value 2 and the delete.
  Seconds(1.1f);
  EXPECT_FALSE(SaveFile().HasFailedWrites());
  const KeyValueStore store(CopyOfSave());
  EXPECT_EQ(store.GetInt("key", 0), 2);
  EXPECT_FALSE(store.Has("old"));
}

}  // namespace
}  // namespace engine
