/*
 * Loads costume sets and counts those whose parts are all owned. A set holds its parts by name,
 * and IsOwned looks them up in DataCostume at each count, so the result follows the current
 * costume levels.
 */
#include "data/tables/data_costume_set.h"

#include <algorithm>

#include "data/tables/data_costume.h"
#include "engine/core/log.h"

namespace data {
namespace {

bool IsOwned(const std::string& nameRef) {
  const DataCostume* costume = DataCostume::Get(nameRef);
  // A worn part counts as owned, and a name without a costume does not.
  return costume && costume->Level() >= DataCostume::kOwned;
}

}  // namespace

void DataCostumeSet::Create(RowReader& reader) {
  NamedRow::Create(reader);
  icon_address = reader.ToString("icon_address");
  set_parts = reader.ToListString("set_parts");
  // This also rules out an empty list, for which std::all_of would report a complete set.
  reader.Require(set_parts.size() == kPartCount, "set_parts", "a set has four parts");
  set_bonus_type = reader.ToEnum("set_bonus_type", common::BonusType::BonusAutoTouchSpeed,
                                 common::BonusType::BonusHeartPerBubble);
  set_bonus_multiple = reader.ToSingle("set_bonus_multiple");
}

DataCostumeSet* DataCostumeSet::Get(std::string_view nameRef) {
  DataCostumeSet* set = Find(&DataCostumeSet::name_ref, nameRef);
  if (!set) engine::log::Error("{} : 코스튬 데이터가 없습니다.", nameRef);
  return set;
}

int DataCostumeSet::GetCollectCount() {
  return Count([](const DataCostumeSet* set) {
    return std::all_of(set->set_parts.begin(), set->set_parts.end(), IsOwned);
  });
}

}  // namespace data
