#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/database/sqlite_loader.h"

struct sqlite3;

namespace data {

// Opens an SQLite database from a read-only copy in memory, so the file is never locked or changed.
class SQLiteLoaderClient : public ISQLiteLoader {
 public:
  // `folder` holds the shipped files.
  explicit SQLiteLoaderClient(std::filesystem::path folder);

  [[nodiscard]] bool Load(std::string_view name) override;
  // These two also apply a database key, and fail when this SQLite has no cipher to use it with.
  [[nodiscard]] bool Load(std::istream& stream, std::string_view key = BuildKey());
  [[nodiscard]] bool Load(std::span<const std::byte> bytes, std::string_view key = BuildKey());
  void Unload() override;
  RowReader Query(const std::string& sql, std::string_view table) override;

  // Why the last Load failed.
  const std::string& Failure() const { return _failure; }

  // The build setting MEWSOLEUM_DATABASE_KEY; empty for a plain database.
  static std::string_view BuildKey();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool ApplyKey(std::string_view key);
  bool Fail(std::string failure);

  std::filesystem::path _folder;
  std::unique_ptr<sqlite3, Closer> _database;
  std::string _failure;
};

}  // namespace data
