/*
 * Starts the game's data layer on a copied design database and records what it publishes. The
 * constructor makes the copy, a test may change it with SQL, and StartGame then loads it in a new
 * run. A recorder component turns each bus message it listens for into a line of text, which tests
 * compare as plain strings. The lines live in the fixture, not in the component, so they outlast
 * the scene.
 */
#include "data/data_test.h"

#include <sqlite3.h>

#include <utility>

#include "common/event_manager.h"
#include "data/data_manager.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/core/errors.h"

namespace test {

using namespace common;
using namespace data;
using ListedIntExpression::ListToString;

namespace {

class Recorder : public engine::Component {
 public:
  // Keeps a reference, so the vector must outlive the component.
  explicit Recorder(std::vector<std::string>& lines) : _lines(lines) {}

  // Separate from the constructor, so that it runs once the component is on its node and the bus
  // exists.
  void Listen() {
    EventManager::StartListening(this, &Recorder::OnEnhance);
    EventManager::StartListening(this, &Recorder::OnSpend);
    EventManager::StartListening(this, &Recorder::OnToast);
    EventManager::StartListening(this, &Recorder::OnTapGain);
    EventManager::StartListening(this, &Recorder::OnSecondGain);
    EventManager::StartListening(this, &Recorder::OnHeartGain);
  }

 private:
  void OnEnhance(const EnhanceEventMessage& message) {
    _lines.push_back(
        fmt::format("{} {} is {}", Name(message.Type), message.NameRef, message.Level));
  }
  void OnSpend(const CurrencySpendEventMessage& message) {
    _lines.push_back(fmt::format("spend {} {}", ListToString(message.Amount), Name(message.Type)));
  }
  void OnToast(const ToastEventMessage& message) { _lines.push_back("toast " + message.Name); }
  void OnTapGain(const FishPerTapIncreaseEventMessage& message) {
    // An amount of {500, 1} reads "per tap +1.50a".
    _lines.push_back("per tap +" + ListToString(message.Amount));
  }
  void OnSecondGain(const FishPerSecIncreaseEventMessage& message) {
    _lines.push_back("per second +" + ListToString(message.Amount));
  }
  void OnHeartGain(const HeartPerPopIncreaseEventMessage& message) {
    _lines.push_back(fmt::format("theme {} +{}", message.Theme, ListToString(message.Amount)));
  }

  std::vector<std::string>& _lines;
};

}  // namespace

DataTest::DataTest() {
  // Must come first, because DatabaseFile builds its path from this folder.
  host.device.assetFolder = host.device.dataFolder / "assets";
  // The database lies in a subfolder, and copying a file does not create folders.
  std::filesystem::create_directories(DatabaseFile().parent_path());
  RestoreDatabase();
}

std::filesystem::path DataTest::DatabaseFile() const {
  return host.device.assetFolder / DataManager::kDatabaseFile;
}

void DataTest::RestoreDatabase() {
  // Without overwriting, a second restore in the same test would fail on the file already there.
  std::filesystem::copy_file(engine::ShippedAssetFolder() / DataManager::kDatabaseFile,
                             DatabaseFile(), std::filesystem::copy_options::overwrite_existing);
}

void DataTest::Edit(const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(DatabaseFile().c_str(), &database);
  // An expectation, not an assertion, so a failed statement is reported and the database is still
  // closed.
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

void DataTest::StartGame() {
  StartRun();
  // Cleared after the new run has begun, so no line of the run before remains.
  _messages.clear();
  // The bus comes before the recorder, which subscribes at once, and both come before the tables,
  // so messages sent while loading are recorded too.
  Scene().AddChild("Bus").Add<EventManager>();
  Scene().AddChild("Recorder").Add<Recorder>(_messages).Listen();

  DataManager::Instance()->Initialize();
  for (const int theme : {1, 2}) {
    DataDeco::Initialize(theme);
    DataGhost::Initialize(theme);
  }
  DataSpecialGhost::InitializeAll();
  DataTheme::InitializeAll();
  DataTomb::Get()->Initialize();
  DataAchievement::InitializeAll();
  for (DataCostume* costume : DataCostume::GetAll()) costume->Initialize();

  // The unlock passes wait until all tables above are initialised, so none of them meets a kind
  // that is only half set up.
  DataDeco::CheckLock();
  DataGhost::CheckLock();
  DataSpecialGhost::CheckLock();
  DataCostume::CheckLock();
}

std::string DataTest::StartFailure() {
  try {
    StartGame();
  } catch (const engine::FatalError& error) {
    return error.what();
  }
  return "";
}

// Empties the vector but keeps the object, so the recorder's reference stays valid.
std::vector<std::string> DataTest::TakeMessages() { return std::exchange(_messages, {}); }

}  // namespace test
