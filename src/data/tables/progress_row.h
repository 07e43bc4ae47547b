#pragma once

#include <string>

#include "data/tables/named_row.h"

namespace data {

// A row with an icon and one integer of the player's progress, saved under its `name_ref`.
class ProgressRow : public NamedRow {
 public:
  // The first two steps of everything that has a lock.
  static constexpr int kLocked = -1;
  static constexpr int kUnlocked = 0;
  // The unlock level of a row that has no condition.
  static constexpr int kFromTheStart = -1;

  std::string icon_address;

  void Create(RowReader& reader);

 protected:
  explicit ProgressRow(int progress) : _progress(progress) {}

  int Progress() const { return _progress; }
  // Saves at once.
  void SetProgress(int progress);
  void SetUnsavedProgress(int progress) { _progress = progress; }
  // Without a saved value the row is at its `first` step. One out of range is logged and clamped.
  void LoadProgress(int first, int last);

 private:
  int _progress;
};

}  // namespace data
