#pragma once

#include <string_view>

#include "data/database/sqlite_client.h"
#include "data/tables/named_row.h"

namespace data {

// A designer's note. What players read is in DataLanguage.
class DataText : public NamedRow, public SQLiteClient<DataText> {
 public:
  static constexpr std::string_view kTableName = "Text";
  static constexpr std::string_view kColumnNames = "[id],[name_ref],[name]";
};

}  // namespace data
