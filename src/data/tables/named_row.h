#pragma once

#include <string>

#include "data/database/row_reader.h"

namespace data {

// The three columns with which every table but Language begins.
struct NamedRow {
  int id = 0;
  // The row's key: for lookups, for its saved progress and for its display name.
  std::string name_ref;
  // The designer's note; it shows up in log lines only.
  std::string name;

  void Create(RowReader& reader) {
    id = reader.ToInt32("id");
    name_ref = reader.ToKey("name_ref");
    name = reader.ToString("name");
  }
};

}  // namespace data
