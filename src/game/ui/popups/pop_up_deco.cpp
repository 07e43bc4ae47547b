/*
 * Opens the list, then reports the tutorial step for doing so.
 */
#include "game/ui/popups/pop_up_deco.h"

#include "game/progress/tutorial/tutorial_manager.h"

namespace game {

void PopUpDeco::Open() {
  PopUpList::Open();
  TutorialManager::Instance()->NextStep(TutorialType::CreateDeco, 0);
}

}  // namespace game
