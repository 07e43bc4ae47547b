#pragma once

#include <vector>

#include "game/ui/popups/pop_up_list.h"

namespace game {

// The decorations of the theme on screen.
class PopUpDeco : public PopUpList {
 public:
  engine::Template<EntityView> entityViewTemplate;

  void Open() override;

  // A pooled row at the end of the list, still to be initialised.
  EntityView& SpawnView() { return SpawnRow(entityViewTemplate); }
  void CheckBadge(const std::vector<EntityView*>& views) { SetNotified(AimAtAvailable(views)); }
};

}  // namespace game
