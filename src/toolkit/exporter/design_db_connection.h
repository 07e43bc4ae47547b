#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace toolkit {

enum class ConnectionState { Closed = 0, Open = 1 };
enum class IsolationLevel { ReadUncommitted, ReadCommitted, RepeatableRead, Serializable };

// Holds one SQLite database open, from a file or from memory. Opening throws std::logic_error
// when one is open already, and std::ios_base::failure when the source is no database.
class DesignDbConnection {
 public:
  // The bytes of a database file; none stand for a new database.
  using Stream = std::vector<unsigned char>;

  explicit DesignDbConnection(std::string connectionString = {});
  DesignDbConnection(const DesignDbConnection&) = delete;
  DesignDbConnection& operator=(const DesignDbConnection&) = delete;
  ~DesignDbConnection();

  // The file that Open() opens.
  const std::string& ConnectionString() const { return _connectionString; }
  void SetConnectionString(std::string fileName) { _connectionString = std::move(fileName); }

  void Open();
  // Creates the file when it is missing.
  void Open(const std::string& fileName);
  // `stream` must last until the database is closed, when it receives what was committed.
  void Open(const std::string& name, Stream& stream);
  void Close();
  void Dispose() { Close(); }

  // For running statements; null while no database is open.
  sqlite3* Handle() const { return _database.get(); }

  // The rest of a general database connection. Statements and transactions go through Handle(),
  // so these have fixed answers, whether or not a database is open.
  int ConnectionTimeout() const { return kTimeoutMilliseconds; }
  std::string Database() const { return {}; }
  ConnectionState State() const { return ConnectionState::Closed; }
  std::nullptr_t BeginTransaction(IsolationLevel = IsolationLevel::Serializable) { return nullptr; }
  std::nullptr_t CreateCommand() { return nullptr; }
  void ChangeDatabase(std::string_view) {}

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using DatabasePtr = std::unique_ptr<sqlite3, Closer>;

  static constexpr int kTimeoutMilliseconds = 5000;

  // Null on failure.
  static DatabasePtr Connect(const std::string& fileName);
  void RequireClosed() const;

  std::string _connectionString;
  DatabasePtr _database;
  Stream* _stream = nullptr;
};

}  // namespace toolkit
