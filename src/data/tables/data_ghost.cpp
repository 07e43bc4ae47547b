/*
 * Adds to the themed table what is particular to cat spirits: the fish currency, a skin name, and
 * the events for a gain and for an unlock. The gain event carries the theme as well as the amount.
 */
#include "data/tables/data_ghost.h"

#include "common/event_manager.h"
#include "common/event_messages.h"

namespace data {

DataGhost::DataGhost() : ThemedTable(common::EntityType::Ghost, common::CurrencyType::Fish) {}

void DataGhost::Create(RowReader& reader) {
  ThemedRow::Create(reader);
  skin_name = reader.ToString("skin_name");
}

void DataGhost::PublishGain(const common::Groups& amount) const {
  common::EventManager::TriggerEvent(
      common::HeartPerPopIncreaseEventMessage{.Theme = thema, .Amount = amount});
}

void DataGhost::PublishUnlockToast() const {
  common::EventManager::TriggerEvent(common::ToastEventMessage{
      .ToastType = common::ToastType::GhostUnlock, .IconAddress = icon_address, .Name = name_ref});
}

}  // namespace data
