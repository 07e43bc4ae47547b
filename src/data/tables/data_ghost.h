/*
 * Declares the cat spirit row, which passes itself to ThemedTable as the template argument and
 * brings its own table name, columns and log texts.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/tables/themed_table.h"

namespace data {

// A cat spirit: yields hearts per bubble and costs fish.
class DataGhost : public ThemedTable<DataGhost> {
 public:
  static constexpr std::string_view kTableName = "Ghost";
  // Has to list skin_name, which Create reads by that name after the columns of ThemedRow.
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[icon_address],[thema],[skin_name],[unlock_type],[unlock_target],"
      "[unlock_level],[max_level],[value_base],[value_weight],[upgrade_weight],[upgrade_interval],"
      "[price_base]";
  static constexpr std::string_view kNoRowError = "{} : 퀴몽 데이터가 없습니다.";
  static constexpr std::string_view kNoThemeError = "Theme ID {}인 퀴몽 데이터가 없습니다.";

  std::string skin_name;

  DataGhost();

  void Create(RowReader& reader);

 private:
  // Private overrides can still be reached through the virtual functions of the base.
  void PublishGain(const common::Groups& amount) const override;
  void PublishUnlockToast() const override;
};

}  // namespace data
