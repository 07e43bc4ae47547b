#pragma once

#include <string_view>
#include <vector>

#include "common/enums.h"
#include "data/database/sqlite_client.h"
#include "data/tables/named_row.h"

namespace data {

// One bracket of levels, with the factor by which a price grows at each of them.
class DataPriceWeight : public NamedRow, public SQLiteClient<DataPriceWeight> {
 public:
  static constexpr std::string_view kTableName = "PriceWeight";
  static constexpr std::string_view kColumnNames =
      "[id],[name_ref],[name],[entity_type],[level_min],[price_weight]";

  common::EntityType entity_type = common::EntityType::None;
  int level_min = 0;
  float price_weight = 1;

  void Create(RowReader& reader);
  static void OnLoad(const std::vector<DataPriceWeight*>& rows);

  // The brackets of one kind, in table order. A kind without any is logged.
  static const std::vector<DataPriceWeight*>& Get(common::EntityType kind);
  // The factor of one level. The first bracket also covers the levels below it.
  static float Get(common::EntityType kind, int level);
};

}  // namespace data
