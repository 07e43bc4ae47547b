/*
 * Keeps every entry in a map and mirrors it to an SQLite table, so that lookups never touch the
 * disk. Opening checks the file before the first statement that may write, then loads its rows. A
 * change reaches the map first; Changed then writes that key at once, or notes it in _unwritten
 * during a batch or after a failure. Flush writes the noted keys in one transaction, with the
 * texts that the map holds by then.
 */
#include "engine/storage/entry_file.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 60;
constexpr std::uintmax_t kSmallestPageBytes = 512;
constexpr std::string_view kCutShort = "it is cut short or no database";

std::uintmax_t SizeOrZero(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

int QueryInt(SqliteConnection& connection, const char* sql) {
  SqliteStatement query(connection, sql);
  return query.NextRow() ? query.Int(0) : 0;
}

}  // namespace

EntryFile::EntryFile(fs::path file) : _path(std::move(file)) {
  try {
    Open();
  } catch (const SqliteError& error) {
    if (error.IsBadFile()) throw DamagedFileError(_path, error.what());
    if (error.IsLocked()) {
      throw FatalError(
          fmt::format("The file {} is in use by another copy of the game.", _path.string()));
    }
    throw FatalError(
        fmt::format("The file {} cannot be opened: {}.", _path.string(), error.what()));
  }
}

void EntryFile::Open() {
  std::error_code reportedByTheOpening;
  fs::create_directories(_path.parent_path(), reportedByTheOpening);

  // SQLite would take a stub of a file for a new one, and throw its log away.
  const std::uintmax_t size = SizeOrZero(_path);
  const bool hasLog = SizeOrZero(_path.string() + "-wal") > 0;
  // A file of 100 bytes is rejected here, and so is an empty one with a log beside it. An empty or
  // missing file without a log goes on as a new database.
  if (size < kSmallestPageBytes && (size > 0 || hasLog)) throw DamagedFileError(_path, kCutShort);

  // Nothing may write to the file until it has proved sound, not even the closing.
  SqliteConnection& connection = _connection.emplace(_path);
  // Closing would otherwise fold a leftover log into the file even when a check below throws.
  connection.SetCheckpointOnClose(!hasLog);
  connection.Execute("PRAGMA locking_mode=EXCLUSIVE");
  RejectIfBroken();
  // A new file has no tables yet, and selecting from entries would fail. A file with only other
  // tables does fail there, which the constructor reports as damage.
  if (QueryInt(connection, "SELECT count(*) FROM sqlite_master") > 0) Load();

  connection.Execute(
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
      "COMMIT");
  connection.SetCheckpointOnClose(true);
  _upsert.emplace(connection,
                  "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  _delete.emplace(connection, "DELETE FROM entries WHERE key = ?1");
  _begin.emplace(connection, "BEGIN");
  _commit.emplace(connection, "COMMIT");
}

void EntryFile::RejectIfBroken() {
  SqliteStatement check(*_connection, "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") {
    throw DamagedFileError(_path, "its pages do not add up");
  }
  // SQLite reads the missing end of a page as zeros, which the check above can overlook.
  if (SizeOrZero(_path) % QueryInt(*_connection, "PRAGMA page_size") != 0) {
    throw DamagedFileError(_path, kCutShort);
  }
}

void EntryFile::Load() {
  SqliteStatement rows(*_connection, "SELECT key, value FROM entries");
  while (rows.NextRow()) _entries.emplace(rows.Text(0), rows.Text(1));
}

const std::string* EntryFile::Find(std::string_view key) const {
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : &entry->second;
}

void EntryFile::Put(std::string_view key, std::string_view text) {
  const auto entry = _entries.find(key);
  if (entry == _entries.end()) {
    _entries.emplace(key, text);
  } else if (entry->second != text) {
    entry->second = text;
  } else {
    return;
  }
  Changed(key);
}

void EntryFile::Erase(std::string_view key) {
  if (_entries.erase(std::string(key)) > 0) Changed(key);
}

// The map is emptied first, so that Write finds no text for these keys when the batch ends, and
// deletes them. The exchanged map keeps the keys alive during the loop.
void EntryFile::EraseAll() {
  BeginBatch();
  for (const auto& [key, text] : std::exchange(_entries, {})) Changed(key);
  EndBatch();
}

void EntryFile::EndBatch() {
  if (--_batchDepth == 0 && !_hasFailed) Flush();
}

void EntryFile::RetryNowAndThen() {
  // The count runs only while a failure stands, and NoteFailure starts it again after each failed
  // try.
  if (_hasFailed && ++_framesSinceAttempt >= kFramesBetweenRetries) Flush();
}

void EntryFile::Checkpoint() {
  Flush();
  try {
    _connection->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SqliteError& error) {
    // Nothing is lost by it: the changes stay in the log.
    if (!_hasFailed) log::Warning("Could not tidy up {}: {}", _path.string(), error.what());
  }
}

void EntryFile::Changed(std::string_view key) {
  // After a failure, later changes queue behind it, so that the file never skips ahead.
  if (_batchDepth == 0 && !_hasFailed) {
    try {
      return Write(key);
    } catch (const SqliteError& error) {
      NoteFailure(error);
    }
  }
  // A set holds a key once however often it changes: three changes to one key in a batch give one
  // write, of the last text.
  _unwritten.emplace(key);
}

void EntryFile::Flush() {
  if (_unwritten.empty() || _batchDepth > 0) return;
  try {
    // A failed try may have left its transaction open, and BEGIN would fail inside it.
    _connection->RollBack();
    _begin->Run({});
    for (const std::string& key : _unwritten) Write(key);
    _commit->Run({});
  } catch (const SqliteError& error) {
    return NoteFailure(error);
  }
  // Cleared only after the commit, so a failure halfway keeps every key for the next try.
  _unwritten.clear();
  if (std::exchange(_hasFailed, false)) log::Info("{} is up to date again.", _path.string());
}

void EntryFile::Write(std::string_view key) {
  const std::string* text = Find(key);
  text ? _upsert->Run({key, *text}) : _delete->Run({key});
}

void EntryFile::NoteFailure(const SqliteError& error) {
  _framesSinceAttempt = 0;
  if (std::exchange(_hasFailed, true)) return;
  log::Error("Could not write to {}: {}. The changes are kept and will be tried again.",
             _path.string(), error.what());
}

}  // namespace engine
