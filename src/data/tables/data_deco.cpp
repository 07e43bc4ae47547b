/*
 * Adds to the themed table what is particular to decorations: the heart currency, a lookup by
 * unlock target, and the events for a gain and for an unlock.
 */
#include "data/tables/data_deco.h"

#include "common/event_manager.h"
#include "common/event_messages.h"

namespace data {

DataDeco::DataDeco() : ThemedTable(common::EntityType::Deco, common::CurrencyType::Heart) {}

DataDeco* DataDeco::GetUnlockForThis(std::string_view nameRef) {
  return Find(&DataDeco::unlock_target, nameRef);
}

void DataDeco::Unlock() {
  // Logs a repeated unlock but does not return, so the base method runs in either case and decides
  // what happens to the level.
  if (Level() != kLocked) engine::log::Info("{}는 이미 해금되었습니다.", name);
  ThemedRow::Unlock();
}

void DataDeco::PublishGain(const common::Groups& amount) const {
  common::EventManager::TriggerEvent(common::FishPerSecIncreaseEventMessage{.Amount = amount});
}

void DataDeco::PublishUnlockToast() const {
  // The roster shows this one itself, once the new cat spirit's cut-scene is over.
  if (unlock_type == common::EntityType::Ghost && unlock_level == 1) return;
  common::EventManager::TriggerEvent(common::ToastEventMessage{
      .ToastType = common::ToastType::DecoUnlock, .IconAddress = icon_address, .Name = name_ref});
}

}  // namespace data
