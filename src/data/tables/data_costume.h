#pragma once

#include <string>
#include <string_view>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/progress_row.h"

namespace data {

// Something for the tomb or its fish to wear, with the bonus that it gives while worn.
class DataCostume : public ProgressRow, public SQLiteClient<DataCostume> {
 public:
  static constexpr std::string_view kTableName = "Costume";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[skin_name],[icon_address],[desc],[part],[unlock_target],[grade],"
      "[set],[costume_bonus_type],[costume_bonus_multiple],[price_type],[price_value]";
  // The levels after kLocked and kUnlocked.
  static constexpr int kOwned = 1;
  static constexpr int kWorn = 2;
  static constexpr std::string_view kNoUnlockTarget = "-1";

  std::string skin_name;
  std::string desc;
  common::PartType part{};
  // The costume to own first, the achievement that gives this one, or kNoUnlockTarget.
  std::string unlock_target;
  common::GradeType grade{};
  std::string set;
  common::BonusType costume_bonus_type{};
  float costume_bonus_multiple = 0;
  common::CurrencyType price_type{};
  // Bells, or the achievement's grade counted from 0.
  std::string price_value;

  DataCostume() : ProgressRow(kLocked) {}

  void Create(RowReader& reader);

  // A miss is logged and gives null.
  static DataCostume* Get(int id);
  static DataCostume* Get(std::string_view nameRef);
  static int GetCollectCount();
  // Unlocks or hands over what the saved costumes and achievement grades have already earned.
  static void CheckLock();
  static void UnlockAll();

  // Loads the saved level.
  void Initialize();
  int Level() const { return Progress(); }
  void SetLevel(int level) { SetProgress(level); }

  // These two publish the new level. Buy spends nothing; with `ignore` it works from any level.
  void Unlock();
  void Buy(bool ignore);
  // These two publish nothing, and refuse a costume that is not owned.
  void Equip();
  void Unequip();

 private:
  void CatchUp();
  void Enhance(int level);
  void Dress(int level, std::string_view action);
};

}  // namespace data
