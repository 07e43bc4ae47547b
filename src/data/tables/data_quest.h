#pragma once

#include <string>
#include <string_view>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/named_row.h"

namespace data {

// One link of the quest chain: a count to reach or a row to collect.
class DataQuest : public NamedRow, public SQLiteClient<DataQuest> {
 public:
  static constexpr std::string_view kTableName = "Quest";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[reward_type],[reward_value],[title],[condition_type],"
      "[condition_value]";

  common::CurrencyType reward_type{};
  int reward_value = 0;
  std::string title;
  common::ConditionType condition_type{};
  std::string condition_value;

  void Create(RowReader& reader);

  // The quest at a position of the chain, counted from 1; null past the end.
  static DataQuest* Get(int position);

  // Whether the goal is TargetValue, a count, rather than TargetName, a row.
  bool IsCountable() const;
  int TargetValue() const { return _targetValue; }
  const std::string& TargetName() const { return condition_value; }
  // Whether the cat spirit or decoration to collect is built.
  bool CheckCondition() const;

 private:
  int _targetValue = 0;
};

}  // namespace data
