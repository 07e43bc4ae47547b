#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/database/sqlite_client.h"

namespace data {

// One text that the player reads, in Korean and in English.
class DataLanguage : public SQLiteClient<DataLanguage> {
 public:
  static constexpr std::string_view kTableName = "Language";
  static constexpr std::string_view kColumnNames = "[sheet],[column],[key],[kor],[en],[date],[old]";

  std::string key;
  std::string kor;
  std::string en;

  void Create(RowReader& reader);
  static void OnLoad(const std::vector<DataLanguage*>& rows);

  // Null for a missing key, which is logged unless the table is not loaded yet.
  static DataLanguage* Get(std::string_view key);
};

}  // namespace data
