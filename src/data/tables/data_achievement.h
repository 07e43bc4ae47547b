#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/big_number/listed_int_expression.h"
#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/progress_row.h"

namespace data {

// A goal on one lifetime counter, in grades that are claimed one after the other.
class DataAchievement : public ProgressRow, public SQLiteClient<DataAchievement> {
 public:
  static constexpr std::string_view kTableName = "Achievement";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[reward_type],[reward_value],[title],[condition_type],"
      "[condition_text],[condition_value]";

  // The three lists hold one item for each grade.
  std::vector<common::CurrencyType> reward_type;
  std::vector<std::string> reward_value;
  std::string title;
  common::ConditionType condition_type{};
  std::string condition_text;
  std::vector<std::string> condition_value;

  DataAchievement() : ProgressRow(0) {}

  void Create(RowReader& reader);

  // A miss is logged and gives null.
  static DataAchievement* Get(std::string_view nameRef);
  // Whether that grade, counted from 0, of the named achievement has been claimed.
  static bool IsClaimed(std::string_view nameRef, int grade);
  static void InitializeAll();

  // Loads the saved grade.
  void Initialize();
  // How many grades have been claimed.
  int CurrentGrade() const { return Progress(); }
  void SetCurrentGrade(int grade) { SetProgress(grade); }
  int GradeCount() const { return static_cast<int>(reward_type.size()); }
  bool IsComplete() const { return CurrentGrade() >= GradeCount(); }
  // Whether the counter is a big number, so that CurrentSpendTarget holds its target.
  bool IsSpend() const;

  // Of the grade to claim next, or of the last one when all are claimed.
  common::CurrencyType RewardType() const;
  // The number of bells or tickets; -1 for a reward that has a RewardName instead.
  int RewardValue() const;
  const std::string& RewardName() const;
  int CurrentTarget() const;
  common::Groups CurrentSpendTarget() const;

 private:
  void CheckGrade(const RowReader& reader, int grade) const;
  int ShownGrade() const;
};

}  // namespace data
