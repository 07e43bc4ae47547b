#pragma once

#include <string_view>

#include "data/tables/themed_table.h"

namespace data {

// A decoration: yields fish per second and costs hearts.
class DataDeco : public ThemedTable<DataDeco> {
 public:
  static constexpr std::string_view kTableName = "Deco";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[thema],[unlock_type],[unlock_target],[unlock_level],"
      "[max_level],[value_base],[value_weight],[upgrade_weight],[upgrade_interval],[price_base]";
  static constexpr std::string_view kNoRowError = "{} : 데코 데이터가 없습니다.";
  static constexpr std::string_view kNoThemeError = "Theme ID : {}인 데코 데이터가 없습니다.";

  DataDeco();

  // The first decoration that waits for the row `nameRef`, or null.
  static DataDeco* GetUnlockForThis(std::string_view nameRef);

  void Unlock() override;

 private:
  void PublishGain(const common::Groups& amount) const override;
  void PublishUnlockToast() const override;
};

}  // namespace data
