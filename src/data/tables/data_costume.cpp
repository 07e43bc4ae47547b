/*
 * Loads costumes and moves them between locked, unlocked, owned and worn, with the level kept as
 * the row's progress. Unlock and Buy go through Enhance, which also triggers an event, while Equip
 * and Unequip go through Dress, which does not. CheckLock runs CatchUp on the costumes that are
 * still locked. CatchUp reads the levels of other costumes and the claimed grades of achievements,
 * so both need to be loaded before it.
 */
#include "data/tables/data_costume.h"

#include "common/event_manager.h"
#include "common/event_messages.h"
#include "data/tables/data_achievement.h"
#include "engine/core/log.h"

namespace data {

using common::BonusType;
using common::CurrencyType;

void DataCostume::Create(RowReader& reader) {
  ProgressRow::Create(reader);
  // Ties the id to the row's place in the table, so a gap, a duplicate or a swapped pair fails the
  // check.
  reader.Require(id == reader.Position(), "id", "ids must count up from 1");
  skin_name = reader.ToString("skin_name");
  desc = reader.ToString("desc");
  part = reader.ToEnum("part", common::PartType::Hat, common::PartType::Fish);
  unlock_target = reader.ToString("unlock_target");
  grade = reader.ToEnum("grade", common::GradeType::Uncommon, common::GradeType::Unique);
  set = reader.ToString("set");
  costume_bonus_type = reader.ToEnum("costume_bonus_type", BonusType::BonusAutoTouchSpeed,
                                     BonusType::BonusHeartPerBubble);
  costume_bonus_multiple = reader.ToSingle("costume_bonus_multiple");
  price_type = reader.ToEnum("price_type", CurrencyType::Fish, CurrencyType::Ticket);
  price_value = reader.ToString("price_value");
  if (price_type == CurrencyType::Bell) reader.RequireAmount("price_value", price_value);
  // CatchUp passes this price to std::stoi as a grade, so it has to be a whole number.
  if (price_type == CurrencyType::Achievement) reader.ParseInt32("price_value", price_value);
}

DataCostume* DataCostume::Get(int id) {
  DataCostume* costume = Find(&DataCostume::id, id);
  if (!costume) engine::log::Error("id:{} : 코스튬 데이터가 없습니다.", id);
  return costume;
}

DataCostume* DataCostume::Get(std::string_view nameRef) {
  DataCostume* costume = Find(&DataCostume::name_ref, nameRef);
  if (!costume) engine::log::Error("{} : 코스튬 데이터가 없습니다.", nameRef);
  return costume;
}

int DataCostume::GetCollectCount() {
  // Worn lies above owned, so the comparison counts costumes that are being worn as well.
  return Count([](const DataCostume* costume) { return costume->Level() >= kOwned; });
}

void DataCostume::CheckLock() {
  for (DataCostume* costume : GetAll()) {
    if (costume->Level() == kLocked) costume->CatchUp();
  }
}

void DataCostume::UnlockAll() {
  for (DataCostume* costume : GetAll()) costume->Unlock();
}

void DataCostume::Initialize() { LoadProgress(kLocked, kWorn); }

void DataCostume::Unlock() {
  if (Level() == kLocked) {
    Enhance(kUnlocked);
  } else {
    engine::log::Info("{}는 이미 해금되었습니다.", name);
  }
}

void DataCostume::Buy(bool ignore) {
  if (ignore || Level() == kUnlocked) {
    Enhance(kOwned);
  } else {
    engine::log::Info("{} : {} 구매 불가.", name, Level());
  }
}

void DataCostume::Equip() { Dress(kWorn, "장착"); }

void DataCostume::Unequip() { Dress(kOwned, "해제"); }

void DataCostume::CatchUp() {
  if (unlock_target == kNoUnlockTarget) {
    Unlock();
  } else if (price_type == CurrencyType::Bell) {
    const DataCostume* before = Get(unlock_target);
    // The costume before this one must be owned, not just unlocked, so unlocking one link of the
    // chain does not open the next.
    if (before && before->Level() >= kOwned) Unlock();
  } else if (price_type == CurrencyType::Achievement) {
    // The costume is still locked at this point and Buy would refuse it, hence the true. It goes
    // straight to owned without stopping at unlocked.
    if (DataAchievement::IsClaimed(unlock_target, std::stoi(price_value))) Buy(true);
  }
}

void DataCostume::Enhance(int level) {
  // Set before the event, so that a listener that reads Level() sees the new value.
  SetLevel(level);
  common::EventManager::TriggerEvent(common::EnhanceEventMessage{
      .Type = common::EntityType::Costume, .NameRef = name_ref, .Level = level});
}

void DataCostume::Dress(int level, std::string_view action) {
  // Without this check Unequip would turn a locked costume into an owned one.
  if (Level() < kOwned) {
    engine::log::Info("{} : {} 미구매됨", name, Level());
    return;
  }
  engine::log::Info("{} : {}", name, action);
  SetLevel(level);
}

}  // namespace data
