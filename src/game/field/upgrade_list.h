#pragma once

#include <vector>

#include "common/event_messages.h"

namespace data {
class IEntityData;
}

namespace game {

class EntityView;

// The list rows of one theme's decorations or cat spirits, kept in step with their design rows.
class UpgradeList {
 public:
  // Returns the rows to the pool.
  void Clear();
  void Add(EntityView& view, common::CurrencyType currency, data::IEntityData& row);

  // Refreshes the row that the message is about, and unlocks those that waited for it.
  void OnEnhance(const common::EnhanceEventMessage& message);
  void OnCurrencyChange();
  void UnlockAll();

  std::vector<EntityView*> UnlockedViews() const;

 private:
  // An unlock publishes a message that comes straight back here. Asking the design row, which
  // changes before it publishes, keeps that safe: nothing moves and nothing unlocks twice.
  struct Entry {
    data::IEntityData* row;
    EntityView* view;

    bool IsLocked() const;
  };

  std::vector<Entry> _entries;
};

}  // namespace game
