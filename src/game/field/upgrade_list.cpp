/*
 * Pairs design rows with their list views and passes enhance and currency changes on to the views.
 * Whether a row is locked is asked afresh each time and decides which calls its view gets.
 */
#include "game/field/upgrade_list.h"

#include "data/tables/upgrade_row.h"
#include "engine/scene/template.h"
#include "game/ui/rows/entity_view.h"

namespace game {

using namespace common;

bool UpgradeList::Entry::IsLocked() const { return row->Level() == data::UpgradeRow::kLocked; }

void UpgradeList::Clear() {
  // Despawning comes first, as the entries hold the pointers to the views.
  for (const Entry& entry : _entries) engine::Despawn(*entry.view);
  _entries.clear();
}

void UpgradeList::Add(EntityView& view, CurrencyType currency, data::IEntityData& row) {
  _entries.push_back({&row, &view});
  view.Initialize(currency, row);
}

void UpgradeList::OnEnhance(const EnhanceEventMessage& message) {
  for (const Entry& entry : _entries) {
    // A locked view gets every message, since its unlock may depend on another row; an unlocked
    // one refreshes only for its own name.
    if (entry.IsLocked()) {
      entry.view->CheckUnlock(message.NameRef, message.Level);
    } else if (entry.row->NameRef() == message.NameRef) {
      entry.view->SetState();
    }
  }
}

void UpgradeList::OnCurrencyChange() {
  for (const Entry& entry : _entries) {
    if (!entry.IsLocked()) entry.view->SetInteractive();
  }
}

void UpgradeList::UnlockAll() {
  for (const Entry& entry : _entries) {
    if (entry.IsLocked()) entry.view->ForcedUnlock();
  }
}

std::vector<EntityView*> UpgradeList::UnlockedViews() const {
  std::vector<EntityView*> views;
  for (const Entry& entry : _entries) {
    if (!entry.IsLocked()) views.push_back(entry.view);
  }
  return views;
}

}  // namespace game
