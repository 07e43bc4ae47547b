/*
 * Keeps the achievement rows in a scrolling list and remembers where it should open. CheckBadge
 * looks for a claimable row and aims `_targetPosY` at it, Close stores the current offset when
 * there is none, and Open applies the result.
 */
#include "game/progress/tasks/pop_up_achievement.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/progress/tasks/achievement_view.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/default_button.h"

namespace game {

void PopUpAchievement::Open() {
  PopUp::Open();
  SetScrollPosition();
  TutorialManager::Instance()->NextStep(TutorialType::Achievement, 0);
}

void PopUpAchievement::Close() {
  // With a claimable row, the target CheckBadge chose is kept over the player's own position.
  if (!_isNotified) _targetPosY = content->position.y;
  PopUp::Close();
  TutorialManager::Instance()->NextStep(TutorialType::Achievement, 1);
}

AchievementView& PopUpAchievement::Spawn() {
  AchievementView& row = achievementViewTemplate.Instantiate(*content);
  // The size is read before the row is added, so with a gap of 150 the third row gets 300.
  row.topY = gap * static_cast<float>(_rows.size());
  _rows.push_back(&row);
  return row;
}

void PopUpAchievement::CheckBadge() {
  // Rows are stored in the order they were spawned, from top to bottom, so the first match is the
  // topmost.
  const auto topmost =
      std::find_if(_rows.begin(), _rows.end(), std::mem_fn(&AchievementView::Interactable));
  _isNotified = topmost != _rows.end();
  if (_isNotified) _targetPosY = (*topmost)->topY;
  openButton->SetBadge(_isNotified);
}

void PopUpAchievement::SetScrollPosition() {
  // A row near the end can lie further down than the list can scroll, hence the cap.
  content->position = {0, std::min(_targetPosY, scrollRect->MaxOffset())};
}

void PopUpAchievement::ScrollToFirstRow() { content->position.y = 0; }

}  // namespace game
