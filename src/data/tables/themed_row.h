#pragma once

#include <string>

#include "data/tables/upgrade_row.h"

namespace data {

// What decorations and cat spirits add to an upgrade row: a theme, a lock and a maximum level.
class ThemedRow : public UpgradeRow {
 public:
  int thema = 0;
  common::EntityType unlock_type = common::EntityType::None;
  std::string unlock_target;
  int unlock_level = 0;
  int max_level = 0;

  void Create(RowReader& reader);

  // Loads the saved level.
  void Initialize();

  const std::string& UnlockTarget() const final { return unlock_target; }
  int UnlockLevel() const final { return unlock_level; }
  bool IsMaxLevel() const final { return Level() >= max_level; }
  // Reaching the maximum may clear the row's theme.
  void LevelUp() final;
  // Moves a locked row to level 0 and announces it.
  void Unlock() override;

 protected:
  using UpgradeRow::UpgradeRow;

  bool IsUnlockDue() const;

 private:
  virtual void PublishUnlockToast() const = 0;
};

}  // namespace data
