#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/ui/popups/pop_up.h"

namespace engine {
class ScrollView;
}

namespace game {

class EntityView;

// A pop-up round a list of things to level up. It opens at the topmost row that can be bought, or
// else where the player left it.
class PopUpList : public PopUp {
 public:
  engine::ScrollView* scrollRect = nullptr;
  // What scrolls; the rows are its children.
  engine::Node* content = nullptr;
  // From the top of one row to the top of the next.
  float gap = 150;

  void Open() override;
  void Close() override;
  // Never past the point where the last row reaches the bottom.
  virtual void SetScrollPosition();

 protected:
  EntityView& SpawnRow(const engine::Template<EntityView>& rowTemplate);
  // Aims at the topmost row that can be bought. False, and the aim stays, if there is none; then
  // closing keeps the place the player left.
  bool AimAtAvailable(const std::vector<EntityView*>& views);
  // Puts the badge on the open button, or takes it off.
  void SetNotified(bool isNotified);

 private:
  // Of this list's own rows only: the badge may also count rows on another page.
  bool _hasAvailableRow = false;
  float _targetPosY = 0;
};

}  // namespace game
