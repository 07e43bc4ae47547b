#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteError : public std::runtime_error {
 public:
  explicit SqliteError(sqlite3* connection);

  bool IsLocked() const;
  // The file is no database, a broken one, or one with other tables than were asked for.
  bool IsBadFile() const;

 private:
  int _code;
};

// An open database file. Whatever fails here or in a statement throws SqliteError.
class SqliteConnection {
 public:
  // Creates the file if there is none.
  explicit SqliteConnection(const std::filesystem::path& file);

  void Execute(const char* sql);
  // Does nothing outside a transaction.
  void RollBack();
  // Whether closing folds the write-ahead log into the file, as it does by default.
  void SetCheckpointOnClose(bool isOn);

 private:
  friend class SqliteStatement;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const char* sql);

  // Runs one that gives no rows, and leaves it ready for the next time.
  void Run(std::initializer_list<std::string_view> parameters);

  bool NextRow();
  // Valid until the next row.
  std::string_view Text(int column) const;
  int Int(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

}  // namespace engine
