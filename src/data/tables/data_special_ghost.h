#pragma once

#include <string>
#include <string_view>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/progress_row.h"

namespace data {

// A cat spirit with a skill. It has no levels to climb: it is locked, unlocked or owned.
class DataSpecialGhost : public ProgressRow, public SQLiteClient<DataSpecialGhost> {
 public:
  static constexpr std::string_view kTableName = "SpecialGhost";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[unlock_type],[unlock_target],[unlock_level],"
      "[price_type],[price],[skill_target],[skill_bonus_type],[skill_multiplier],[skill_cooltime],"
      "[skill_projectile_count],[skill_projectile_weight]";
  // The level after kLocked and kUnlocked.
  static constexpr int kOwned = 1;

  common::EntityType unlock_type = common::EntityType::None;
  // The achievement that gives it, or the text key of the theme.
  std::string unlock_target;
  // The achievement's grade counted from 0, the theme's id, or kFromTheStart.
  int unlock_level = 0;
  common::CurrencyType price_type{};
  std::string price;
  common::CurrencyType skill_target{};
  common::SkillType skill_bonus_type{};
  float skill_multiplier = 0;
  float skill_cooltime = 0;
  int skill_projectile_count = 0;
  float skill_projectile_weight = 0;

  DataSpecialGhost() : ProgressRow(kLocked) {}

  void Create(RowReader& reader);

  // A miss is logged and gives null.
  static DataSpecialGhost* Get(std::string_view nameRef);
  static int GetCollectCount();
  static void InitializeAll();
  // Unlocks what the saved themes and achievement grades have already earned.
  static void CheckLock();

  // Loads the saved level.
  void Initialize();
  int Level() const { return Progress(); }
  void SetLevel(int level) { SetProgress(level); }

  // Publishes nothing.
  void Unlock();
  // Makes an unlocked one owned and publishes that. Spends nothing.
  void Buy();

 private:
  bool IsUnlockDue() const;
};

}  // namespace data
