/*
 * Loads one float for each named row and finds it by key, with 1 as the fallback for a failed
 * lookup.
 */
#include "data/tables/data_config.h"

#include "engine/core/log.h"

namespace data {

void DataConfig::Create(RowReader& reader) {
  NamedRow::Create(reader);
  value = reader.ToSingle("value");
}

float DataConfig::Get(std::string_view key) {
  if (const DataConfig* row = Find(&DataConfig::name_ref, key)) return row->value;
  engine::log::Error("해당 값이 존재하지 않습니다. Config:{}", key);
  return 1;
}

}  // namespace data
