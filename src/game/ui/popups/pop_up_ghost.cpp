/*
 * Switches between two scrolling pages and keeps their tabs, counter and badges in step. Tab taps,
 * Open and ShowFirstRow all change the page through SetTap. SetCounter and CheckBadge store their
 * results for each page, so SetTap can show the right ones later. The open button's badge covers
 * both pages, while a tab's badge appears only when its page is hidden.
 */
#include "game/ui/popups/pop_up_ghost.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/rows/special_ghost_view.h"

namespace game {

void PopUpGhost::Initialize() {
  PopUpList::Initialize();
  const auto bindTab = [this](ColoredButton& tab, const std::string& label, bool isNormal) {
    tab.SetActiveButtonColorGhostTap();
    tab.SetText(label);
    tab.SetOnClick([this, isNormal] { SetTap(isNormal); }, true);
  };
  bindTab(*normalButton, "text_ghost_button", true);
  bindTab(*specialButton, "text_special_button", false);
}

void PopUpGhost::Open() {
  PopUpList::Open();
  TutorialManager::Instance()->NextStep(EventTutorialType::SpecialGhost, 0);
  TutorialManager::Instance()->NextStep(TutorialType::CreateGhost, 0);
  // Counters stored while the panel was closed reach the text here.
  SetTap(_isNormalPage);
}

void PopUpGhost::SetScrollPosition() {
  PopUpList::SetScrollPosition();
  // The special page has no remembered position and starts at the top.
  specialContent->position = {0, 0};
}

SpecialGhostView& PopUpGhost::SpawnSpecial() {
  return specialGhostViewTemplate.Spawn(*specialContent);
}

void PopUpGhost::SetCounter(std::string normal, std::string special) {
  _normalCounter = std::move(normal);
  _specialCounter = std::move(special);
}

void PopUpGhost::CheckBadge(const std::vector<EntityView*>& views,
                            const std::vector<SpecialGhostView*>& specialViews) {
  // This call also moves the list's scroll target, so it must be given the normal rows only.
  _isNotifiedNormal = AimAtAvailable(views);
  _isNotifiedSpecial = std::ranges::any_of(specialViews, &SpecialGhostView::IsBadgeActive);
  SetTabBadges();
  SetNotified(_isNotifiedNormal || _isNotifiedSpecial);
}

void PopUpGhost::SetTap(bool isNormal) {
  _isNormalPage = isNormal;
  if (!isNormal) TutorialManager::Instance()->NextStep(EventTutorialType::SpecialGhost, 1);
  // The current page's tab is disabled, leaving just the other one to tap.
  normalButton->SetInteractive(!isNormal);
  specialButton->SetInteractive(isNormal);
  SetTabBadges();
  ghostCounterText->SetText(isNormal ? _normalCounter : _specialCounter);
  scrollRect->SetActive(isNormal);
  specialScrollRect->SetActive(!isNormal);
}

void PopUpGhost::ShowFirstRow() {
  SetTap(true);
  content->position = {0, 0};
}

void PopUpGhost::SetTabBadges() {
  normalButton->SetBadge(!_isNormalPage && _isNotifiedNormal);
  specialButton->SetBadge(_isNormalPage && _isNotifiedSpecial);
}

}  // namespace game
