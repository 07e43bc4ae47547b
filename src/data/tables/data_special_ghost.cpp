/*
 * Loads special cat spirits and takes them from locked through unlocked to owned, with the level
 * kept as the row's progress. CheckLock opens the locked ones whose condition already holds.
 * IsUnlockDue reads that condition from theme progress or from claimed achievement grades, so
 * these need to be loaded before it. Buy triggers an event, while the unlocking paths only set the
 * level.
 */
#include "data/tables/data_special_ghost.h"

#include "common/event_manager.h"
#include "common/event_messages.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_theme.h"
#include "engine/core/log.h"

namespace data {

using common::CurrencyType;
using common::EntityType;

void DataSpecialGhost::Create(RowReader& reader) {
  ProgressRow::Create(reader);
  unlock_type = reader.ToEnum("unlock_type", EntityType::None, EntityType::Theme);
  unlock_target = reader.ToString("unlock_target");
  unlock_level = reader.ToInt32("unlock_level");
  price_type = reader.ToEnum("price_type", CurrencyType::Fish, CurrencyType::Ticket);
  price = reader.ToString("price");
  if (price_type == CurrencyType::Bell) reader.RequireAmount("price", price);
  skill_target = static_cast<CurrencyType>(reader.ToInt32("skill_target"));
  skill_bonus_type = reader.ToEnum("skill_bonus_type", common::SkillType::SkillFishPerTouch,
                                   common::SkillType::SkillHeartPerBubble);
  skill_multiplier = reader.ToSingle("skill_multiplier");
  skill_cooltime = reader.ToSingle("skill_cooltime");
  skill_projectile_count = reader.ToInt32("skill_projectile_count");
  skill_projectile_weight = reader.ToSingle("skill_projectile_weight");
}

DataSpecialGhost* DataSpecialGhost::Get(std::string_view nameRef) {
  DataSpecialGhost* ghost = Find(&DataSpecialGhost::name_ref, nameRef);
  if (!ghost) engine::log::Error("{} : 스페셜 퀴몽 데이터가 없습니다.", nameRef);
  return ghost;
}

int DataSpecialGhost::GetCollectCount() {
  // Owned is the highest level here, so equality is enough.
  return Count([](const DataSpecialGhost* ghost) { return ghost->Level() == kOwned; });
}

void DataSpecialGhost::InitializeAll() {
  for (DataSpecialGhost* ghost : GetAll()) ghost->Initialize();
}

void DataSpecialGhost::CheckLock() {
  for (DataSpecialGhost* ghost : GetAll()) {
    // The level test matters: an owned spirit still meets its condition and would otherwise drop
    // back to unlocked.
    if (ghost->Level() == kLocked && ghost->IsUnlockDue()) ghost->SetLevel(kUnlocked);
  }
}

void DataSpecialGhost::Initialize() { LoadProgress(kLocked, kOwned); }

void DataSpecialGhost::Unlock() {
  if (Level() == kLocked) {
    SetLevel(kUnlocked);
  } else {
    engine::log::Info("{} : {} 이미 해금", name, Level());
  }
}

void DataSpecialGhost::Buy() {
  // Only the exact level passes, so a locked spirit cannot skip a step and an owned one does not
  // publish again.
  if (Level() != kUnlocked) {
    engine::log::Info("{} : {} 구매 불가.", name, Level());
    return;
  }
  SetLevel(kOwned);
  common::EventManager::TriggerEvent(common::EnhanceEventMessage{
      .Type = EntityType::SpecialGhost, .NameRef = name_ref, .Level = kOwned});
}

bool DataSpecialGhost::IsUnlockDue() const {
  // Tested before the type, because this value stands in place of a grade or theme id and must not
  // be used as either.
  if (unlock_level == kFromTheStart) return true;
  if (unlock_type == EntityType::Theme) {
    // Here unlock_level is a theme id, and any state other than kNotCleared is enough.
    return DataTheme::GetProgress(unlock_level).state != DataTheme::kNotCleared;
  }
  // Here unlock_level is a grade counted from 0, so a value of 1 needs two claimed grades. Types
  // other than Theme and Achievement give false.
  return unlock_type == EntityType::Achievement &&
         DataAchievement::IsClaimed(unlock_target, unlock_level);
}

}  // namespace data
