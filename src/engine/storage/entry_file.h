#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/sqlite_connection.h"

namespace engine {

// The texts of a KeyValueStore: all of them in memory, and each change passed on to the file.
class EntryFile {
 public:
  // Throws FatalError, having written nothing, if the file cannot be used.
  explicit EntryFile(std::filesystem::path file);

  const std::filesystem::path& Path() const { return _path; }

  // Null if there is none.
  const std::string* Find(std::string_view key) const;
  void Put(std::string_view key, std::string_view text);
  void Erase(std::string_view key);
  void EraseAll();

  // Changes are held back until the outermost batch ends.
  void BeginBatch() { ++_batchDepth; }
  void EndBatch();

  bool HasFailedWrites() const { return _hasFailed; }
  // To be called every frame.
  void RetryNowAndThen();
  void Checkpoint();

 private:
  void Open();
  void RejectIfBroken();
  void Load();
  void Changed(std::string_view key);
  void Flush();
  void Write(std::string_view key);
  void NoteFailure(const SqliteError& error);

  std::filesystem::path _path;
  std::optional<SqliteConnection> _connection;
  std::optional<SqliteStatement> _upsert;
  std::optional<SqliteStatement> _delete;
  std::optional<SqliteStatement> _begin;
  std::optional<SqliteStatement> _commit;
  std::map<std::string, std::string, std::less<>> _entries;
  std::set<std::string> _unwritten;
  int _batchDepth = 0;
  int _framesSinceAttempt = 0;
  bool _hasFailed = false;
};

}  // namespace engine
