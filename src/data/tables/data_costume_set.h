#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/named_row.h"

namespace data {

// Four costumes that add one more bonus when they are worn together.
class DataCostumeSet : public NamedRow, public SQLiteClient<DataCostumeSet> {
 public:
  static constexpr std::string_view kTableName = "CostumeSet";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[set_parts],[set_bonus_type],[set_bonus_multiple]";
  static constexpr std::size_t kPartCount = 4;

  std::string icon_address;
  std::vector<std::string> set_parts;
  common::BonusType set_bonus_type{};
  float set_bonus_multiple = 0;

  void Create(RowReader& reader);

  // A miss is logged and gives null.
  static DataCostumeSet* Get(std::string_view nameRef);
  // How many sets are owned in full.
  static int GetCollectCount();
};

}  // namespace data
