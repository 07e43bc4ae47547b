#pragma once

#include <string>
#include <string_view>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/progress_row.h"

namespace data {

// A map of the play field. It is cleared when all its decorations and cat spirits are at their
// maximum level.
class DataTheme : public ProgressRow, public SQLiteClient<DataTheme> {
 public:
  static constexpr std::string_view kTableName = "Theme";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[unlock_type],[unlock_target],[unlock_level]";
  static constexpr int kNotCleared = -1;
  static constexpr int kCleared = 0;
  static constexpr int kRewardTaken = 1;

  struct Completion {
    int state;
    // 0 to 1; exactly 1 only when cleared.
    float ratio;
  };

  // None marks a theme that can't be played yet.
  common::EntityType unlock_type = common::EntityType::None;
  std::string unlock_target;
  int unlock_level = 0;

  DataTheme() : ProgressRow(kNotCleared) {}

  void Create(RowReader& reader);

  static void InitializeAll();
  // Of the theme with that id, which must exist.
  static Completion GetProgress(int theme);

  // Loads the saved state.
  void Initialize();
  int State() const { return Progress(); }
  // Publishes the new state, then saves it.
  void SetState(int state);
  // Clears the first theme when it finds it complete.
  Completion GetProgress();
};

}  // namespace data
