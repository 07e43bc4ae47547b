/*
 * Keeps a scroll target between openings. AimAtAvailable points it at the topmost row with an
 * active badge; when there was none, Close stores the player's place instead.
 */
#include "game/ui/popups/pop_up_list.h"

#include <algorithm>
#include <optional>

#include "engine/widgets/scroll_view.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/rows/entity_view.h"

namespace game {

void PopUpList::Open() {
  const bool wasOpen = IsOpen();
  PopUp::Open();
  // Opening a list that is already open must not move it from where the player has scrolled.
  if (!wasOpen) SetScrollPosition();
}

void PopUpList::Close() {
  if (!_hasAvailableRow) _targetPosY = content->position.y;
  for (const auto& row : content->Children()) row->Get<EntityView>()->upgradeBtn->CancelHold();
  PopUp::Close();
}

void PopUpList::SetScrollPosition() {
  content->position = {0, std::min(_targetPosY, scrollRect->MaxOffset())};
}

EntityView& PopUpList::SpawnRow(const engine::Template<EntityView>& rowTemplate) {
  // Counted before the spawn, so it equals the new row's index: with a gap of 150 and three rows
  // present, the fourth starts at 450.
  const float topY = gap * content->Children().size();
  EntityView& row = rowTemplate.Spawn(*content);
  row.SetTopY(topY);
  return row;
}

bool PopUpList::AimAtAvailable(const std::vector<EntityView*>& views) {
  std::optional<float> topmost;
  for (const EntityView* view : views) {
    if (view->IsBadgeActive()) topmost = std::min(view->TopY(), topmost.value_or(view->TopY()));
  }
  _targetPosY = topmost.value_or(_targetPosY);
  _hasAvailableRow = topmost.has_value();
  return _hasAvailableRow;
}

void PopUpList::SetNotified(bool isNotified) { openButton->SetBadge(isNotified); }

}  // namespace game
