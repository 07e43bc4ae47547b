/*
 * Copies a whole database file into memory and lets SQLite read it there. The Load overloads lead
 * from name to stream to bytes, and the last one opens, fills and probes the database. Query works
 * only after a successful Load; a failed one goes through Fail, which also drops any database
 * opened earlier.
 */
#include "data/database/sqlite_loader_client.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "data/database/data_error.h"

#ifndef MEWSOLEUM_DATABASE_KEY
#define MEWSOLEUM_DATABASE_KEY ""
#endif

namespace data {

// The v2 call lets a RowReader outlive Unload: SQLite keeps the connection until its last
// statement is finalized.
void SQLiteLoaderClient::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

SQLiteLoaderClient::SQLiteLoaderClient(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool SQLiteLoaderClient::Load(std::string_view name) {
  std::ifstream file(_folder / name, std::ios::binary);
  return Load(file, "");
}

bool SQLiteLoaderClient::Load(std::istream& stream, std::string_view key) {
  std::ostringstream contents;
  // A file that didn't open yields no characters, so the empty check in the byte overload catches
  // it.
  contents << stream.rdbuf();
  const std::string bytes = std::move(contents).str();
  return Load(std::as_bytes(std::span(bytes)), key);
}

bool SQLiteLoaderClient::Load(std::span<const std::byte> bytes, std::string_view key) {
  if (bytes.empty()) return Fail("it is missing, empty or unreadable");

  sqlite3* database = nullptr;
  const int status = sqlite3_open(":memory:", &database);
  // Ownership is taken before the status check, because SQLite may hand out a connection even when
  // opening fails.
  _database.reset(database);
  if (status != SQLITE_OK) return Fail(sqlite3_errstr(status));

  // The image must come from SQLite's allocator, since FREEONCLOSE makes SQLite free it, even if
  // deserializing fails.
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!image) return Fail(sqlite3_errstr(SQLITE_NOMEM));
  std::memcpy(image, bytes.data(), bytes.size());
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
  if (sqlite3_deserialize(database, "main", image, size, size, kFlags) != SQLITE_OK) {
    return Fail(sqlite3_errmsg(database));
  }
  // A key has to be in place before the first read of the image, which is the query below.
  if (!key.empty() && !ApplyKey(key)) return Fail("this SQLite can't apply a database key");

  // SQLite looks at the bytes only when it is first asked for something.
  if (sqlite3_exec(database, "SELECT 1 FROM sqlite_schema", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    return Fail(sqlite3_errmsg(database));
  }
  return true;
}

void SQLiteLoaderClient::Unload() { _database.reset(); }

RowReader SQLiteLoaderClient::Query(const std::string& sql, std::string_view table) {
  sqlite3_stmt* statement = nullptr;
  if (!_database ||
      sqlite3_prepare_v2(_database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw DataError(fmt::format("Design data, table {}: {}", table,
                                _database ? sqlite3_errmsg(_database.get()) : "not loaded"));
  }
  return {statement, std::string(table)};
}

std::string_view SQLiteLoaderClient::BuildKey() { return MEWSOLEUM_DATABASE_KEY; }

// An SQLite with a cipher answers the pragma with a row; one without ignores it in silence.
bool SQLiteLoaderClient::ApplyKey(std::string_view key) {
  // %Q quotes the key and doubles any quote inside it; the result belongs to SQLite's allocator.
  const std::unique_ptr<char, void (*)(void*)> pragma(
      sqlite3_mprintf("PRAGMA hexkey = %Q", std::string(key).c_str()), sqlite3_free);
  return Query(pragma.get(), "key").Read();
}

// Taking the text by value copies SQLite's message before Unload closes the connection that owns
// it.
bool SQLiteLoaderClient::Fail(std::string failure) {
  _failure = std::move(failure);
  Unload();
  return false;
}

}  // namespace data
