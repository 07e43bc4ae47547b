/*
 * Opens one SQLite database at a time, from a file or from the bytes of one, and closes it. Both
 * ways of opening first require that none is open, then connect, and make SQLite read the database
 * before the handle goes into _database, so a failed attempt leaves the object closed. A stream is
 * copied into a database in memory, and Close(), which the destructor calls too, writes that back
 * to the same vector.
 */
#include "toolkit/exporter/design_db_connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <ios>
#include <stdexcept>

namespace toolkit {
namespace {

using Stream = DesignDbConnection::Stream;

// SQLite reads nothing until the first statement, so opening alone accepts any file.
bool IsReadable(sqlite3* database) {
  return sqlite3_exec(database, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite gets a copy in memory of its own, which it may grow.
bool LoadImage(sqlite3* database, const Stream& stream) {
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(stream.size()));
  // sqlite3_malloc64 also gives null for zero bytes, so null is a failure only when there are
  // bytes to hold.
  if (!image && !stream.empty()) return false;
  std::ranges::copy(stream, image);
  const auto size = static_cast<sqlite3_int64>(stream.size());
  // FREEONCLOSE hands the buffer to SQLite, which frees it even when this call fails, so nothing
  // here may free it.
  return sqlite3_deserialize(database, "main", image, size, size,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) ==
         SQLITE_OK;
}

void StoreImage(sqlite3* database, Stream& stream) {
  // As with a file, a transaction left open is lost.
  if (!sqlite3_get_autocommit(database))
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_int64 size = 0;
  // With NOCOPY this points into SQLite's own memory, so it is copied while the database is open
  // and never freed. On null the stream keeps its old bytes.
  const unsigned char* image = sqlite3_serialize(database, "main", &size, SQLITE_SERIALIZE_NOCOPY);
  if (image) stream.assign(image, image + size);
}

}  // namespace

DesignDbConnection::DesignDbConnection(std::string connectionString)
    : _connectionString(std::move(connectionString)) {}

DesignDbConnection::~DesignDbConnection() { Close(); }

void DesignDbConnection::Open() { Open(_connectionString); }

void DesignDbConnection::Open(const std::string& fileName) {
  RequireClosed();
  DatabasePtr database = Connect(fileName);
  if (!database || !IsReadable(database.get())) {
    throw std::ios_base::failure("Error with opening database " + fileName + " !");
  }
  _database = std::move(database);
}

void DesignDbConnection::Open(const std::string& name, Stream& stream) {
  RequireClosed();
  DatabasePtr database = Connect(":memory:");
  if (!database || !LoadImage(database.get(), stream) || !IsReadable(database.get())) {
    throw std::ios_base::failure("Error with opening database with stream " + name + "!");
  }
  _database = std::move(database);
  _stream = &stream;
}

void DesignDbConnection::Close() {
  // The image has to be taken before the reset below ends the connection. A second Close() finds
  // both pointers null and does nothing.
  if (_stream) StoreImage(_database.get(), *_stream);
  _stream = nullptr;
  _database.reset();
}

DesignDbConnection::DatabasePtr DesignDbConnection::Connect(const std::string& fileName) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(fileName.c_str(), &handle);
  DatabasePtr database(handle);  // A failed open leaves a handle to close too.
  if (result != SQLITE_OK) return nullptr;
  sqlite3_busy_timeout(handle, kTimeoutMilliseconds);
  return database;
}

void DesignDbConnection::RequireClosed() const {
  if (_database) throw std::logic_error("Error database already open!");
}

void DesignDbConnection::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

}  // namespace toolkit
