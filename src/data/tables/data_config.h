#pragma once

#include <string_view>

#include "data/database/sqlite_client.h"
#include "data/tables/named_row.h"

namespace data {

// A named tuning number.
class DataConfig : public NamedRow, public SQLiteClient<DataConfig> {
 public:
  static constexpr std::string_view kTableName = "Config";
  static constexpr std::string_view kColumnNames = "[id],[name_ref],[value],[name]";

  float value = 0;

  void Create(RowReader& reader);

  // A missing key is logged and reads as 1.
  static float Get(std::string_view key);
};

}  // namespace data
