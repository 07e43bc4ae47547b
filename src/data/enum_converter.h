#pragma once

#include "common/enums.h"
#include "engine/core/errors.h"

namespace data::EnumConverter {

// The inline icon of a quest's reward. Quests pay in bells only.
inline common::IconType ConvertToIconType(common::CurrencyType rewardType) {
  if (rewardType != common::CurrencyType::Bell) engine::ThrowOutOfRange("rewardType", rewardType);
  return common::IconType::Bell;
}

}  // namespace data::EnumConverter
