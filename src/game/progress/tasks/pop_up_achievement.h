#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/ui/popups/pop_up.h"

namespace engine {
class ScrollView;
}

namespace game {

class AchievementView;

// The list of achievements. It opens at the topmost one that can be claimed, or else where it was
// left.
class PopUpAchievement : public PopUp {
 public:
  engine::ScrollView* scrollRect = nullptr;
  engine::Node* content = nullptr;
  engine::Template<AchievementView> achievementViewTemplate;
  // From one row to the next.
  float gap = 150;

  void Open() override;
  void Close() override;

  // A new row at the list's end.
  AchievementView& Spawn();
  // Shows the open button's badge while some row can be claimed.
  void CheckBadge();
  void SetScrollPosition();
  void ScrollToFirstRow();

 private:
  std::vector<const AchievementView*> _rows;
  bool _isNotified = false;
  float _targetPosY = 0;
};

}  // namespace game
