#pragma once

#include <string_view>

#include "data/database/sqlite_client.h"
#include "data/tables/upgrade_row.h"

namespace data {

// The tomb: yields fish per tap, costs fish, and has neither a lock nor a maximum level.
class DataTomb : public UpgradeRow, public SQLiteClient<DataTomb> {
 public:
  static constexpr std::string_view kTableName = "Tomb";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[value_base],[value_weight],[upgrade_weight],"
      "[upgrade_interval],[price_base]";
  // Far beyond any play. It keeps a damaged save from stalling start-up, which walks every level.
  static constexpr int kMaxSavedLevel = 10'000;

  DataTomb();

  static void OnLoad(const std::vector<DataTomb*>& rows);
  // The table's first row; never null once the design data is loaded.
  static DataTomb* Get();

  // Loads the saved level.
  void Initialize();

  const std::string& UnlockTarget() const override;
  int UnlockLevel() const override { return 0; }
  void Unlock() override {}
  bool IsMaxLevel() const override { return false; }

 private:
  void PublishGain(const common::Groups& amount) const override;
};

}  // namespace data
