#pragma once

#include <string>
#include <string_view>

#include "data/database/row_reader.h"

namespace data {

// A database that design tables can be read from.
class ISQLiteLoader {
 public:
  virtual ~ISQLiteLoader() = default;

  // Opens the shipped file of that name; false when it can't be read or is no database.
  [[nodiscard]] virtual bool Load(std::string_view name) = 0;
  virtual void Unload() = 0;
  // Throws a DataError, which names `table`, when the database can't run the query.
  virtual RowReader Query(const std::string& sql, std::string_view table) = 0;
};

}  // namespace data
