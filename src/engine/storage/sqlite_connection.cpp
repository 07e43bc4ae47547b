/*
 * Wraps an SQLite connection and its prepared statements in owning handles, and turns failures to
 * open, prepare or run into SqliteError. The error copies message and code from the connection
 * when it is thrown, before another call can replace them. The connection is opened without
 * SQLite's own mutex, so it and its statements must not be used by two threads at once.
 */
#include "engine/storage/sqlite_connection.h"

#include <sqlite3.h>

namespace engine {

SqliteError::SqliteError(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)), _code(sqlite3_errcode(connection)) {}

bool SqliteError::IsLocked() const { return _code == SQLITE_BUSY; }

bool SqliteError::IsBadFile() const {
  return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_ERROR;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
    : _handle(nullptr, sqlite3_close_v2) {
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, kFlags, nullptr);
  // Owned before the check, because SQLite usually gives a handle even when opening fails, and it
  // has to be closed.
  _handle.reset(opened);
  if (result != SQLITE_OK) throw SqliteError(opened);
}

void SqliteConnection::Execute(const char* sql) {
  if (sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw SqliteError(_handle.get());
  }
}

void SqliteConnection::RollBack() {
  // Some errors make SQLite roll back by itself, and a ROLLBACK would then fail for want of a
  // transaction.
  if (!sqlite3_get_autocommit(_handle.get())) Execute("ROLLBACK");
}

void SqliteConnection::SetCheckpointOnClose(bool isOn) {
  // The option turns the checkpoint off, hence the reversed value.
  sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isOn ? 0 : 1, nullptr);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql)
    : _handle(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection._handle.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
    throw SqliteError(connection._handle.get());
  }
  _handle.reset(prepared);
}

// Binds without copying, so the texts must last until the step is done. Old bindings are not
// cleared: pass every parameter each time.
void SqliteStatement::Run(std::initializer_list<std::string_view> parameters) {
  int index = 0;
  for (const std::string_view text : parameters) {
    sqlite3_bind_text(_handle.get(), ++index, text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
  }
  sqlite3_step(_handle.get());
  // The reset repeats the step's error.
  if (sqlite3_reset(_handle.get()) != SQLITE_OK)
    throw SqliteError(sqlite3_db_handle(_handle.get()));
}

bool SqliteStatement::NextRow() {
  const int result = sqlite3_step(_handle.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) {
    throw SqliteError(sqlite3_db_handle(_handle.get()));
  }
  return result == SQLITE_ROW;
}

std::string_view SqliteStatement::Text(int column) const {
  // The text is fetched before its length, as fetching may convert the value and change its byte
  // count.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle.get(), column));
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(_handle.get(), column))};
}

int SqliteStatement::Int(int column) const { return sqlite3_column_int(_handle.get(), column); }

}  // namespace engine
