/*
 * Adds the lock and the maximum level to upgrade rows. A row starts at -1, Unlock takes it to 0,
 * and LevelUp raises it from there and asks the theme to check itself at the maximum. IsUnlockDue
 * only tests the condition; its caller does the unlocking.
 */
#include "data/tables/themed_row.h"

#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/core/errors.h"

namespace data {
namespace {

using common::EntityType;

const IEntityData* FindUnlockTarget(EntityType type, const std::string& nameRef) {
  switch (type) {
    case EntityType::Tomb: return DataTomb::Get();
    case EntityType::Deco: return DataDeco::Get(nameRef);
    case EntityType::Ghost: return DataGhost::Get(nameRef);
    default: engine::ThrowOutOfRange("unlock_type", type);
  }
}

}  // namespace

void ThemedRow::Create(RowReader& reader) {
  UpgradeRow::Create(reader);
  thema = reader.ToInt32("thema");
  unlock_target = reader.ToString("unlock_target");
  unlock_level = reader.ToInt32("unlock_level");
  // With a condition, the type must be one that FindUnlockTarget can look up. Without one the
  // target is never looked up, so a wider range passes.
  unlock_type = unlock_level == kFromTheStart
                    ? reader.ToEnum("unlock_type", EntityType::None, EntityType::Theme)
                    : reader.ToEnum("unlock_type", EntityType::Tomb, EntityType::Ghost);
  max_level = reader.ToInt32("max_level");
  reader.Require(max_level >= 1, "max_level", "the level is below 1");
}

void ThemedRow::Initialize() {
  LoadProgress(kLocked, max_level);
  DeriveValues();
}

void ThemedRow::LevelUp() {
  UpgradeRow::LevelUp();
  // Comes after the base call, so that the theme counts the new level.
  if (Level() == max_level) DataTheme::GetProgress(thema);
}

void ThemedRow::Unlock() {
  if (Level() != kLocked) return;
  SetLevel(kUnlocked);
  // The gain of a locked row is not that of level 0, so it is worked out again before the level is
  // published.
  DeriveValues();
  PublishUnlockToast();
  PublishLevel();
}

bool ThemedRow::IsUnlockDue() const {
  if (Level() != kLocked) return false;
  if (unlock_level == kFromTheStart) return true;
  const IEntityData* target = FindUnlockTarget(unlock_type, unlock_target);
  // A target that isn't found keeps the row locked.
  return target && target->Level() >= unlock_level;
}

}  // namespace data
