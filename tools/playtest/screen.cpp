/*
 * Answers questions about the screen from the running game's own objects: the tutorial manager's
 * child nodes for the hands, and the intro chain's guide for the blocker, cut scenes and pop-ups.
 * Nothing is cached, so an answer holds for the current frame, and the TutorialManager must exist
 * before these are called.
 */
#include "playtest/screen.h"

#include "engine/widgets/button.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/progress/tutorial/intro_chain.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up_box.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "game/ui/popups/pop_up_offline.h"

namespace playtest::screen {
namespace {

using namespace game;

const TutorialGuide& Guide() { return *TutorialManager::Instance()->introChain->guide; }

// Of two pop-ups that are open together, the guide lists the upper one later.
PopUp* LastOpen(const std::vector<PopUp*>& popUps) {
  // Hence the search from the back, which meets the upper one first.
  const auto found = std::find_if(popUps.rbegin(), popUps.rend(), std::mem_fn(&PopUp::IsOpen));
  return found == popUps.rend() ? nullptr : *found;
}

}  // namespace

std::vector<const Pointer*> Hands() {
  std::vector<const Pointer*> hands;
  for (const auto& node : TutorialManager::Instance()->GetNode().Children()) {
    const Pointer* hand = node->Get<Pointer>();
    if (!hand || !hand->IsLive()) continue;
    // Inserting at the front also means that several interface hands come out in reverse of their
    // child order.
    hands.insert(node->layer == Pointer::kInterfaceLayer ? hands.begin() : hands.end(), hand);
  }
  return hands;
}

bool IsBlockerUp() { return Guide().uiBlock->IsActive(); }

bool IsCutScenePlaying() {
  return Guide().ghostManager->IsSpawning() || Guide().popUpBox->IsPlaying();
}

PopUp* TopPopUp() {
  PopUp* dialog = LastOpen(Guide().dialogs);
  // A dialog counts as lying above the pop-ups, which are searched only if no dialog is open.
  return dialog ? dialog : LastOpen(Guide().popUps);
}

engine::Node& WayOut(const PopUp& popUp) {
  if (const auto* offer = dynamic_cast<const PopUpOffline*>(&popUp))
    return offer->button->GetNode();
  if (const auto* offer = dynamic_cast<const PopUpDelivery*>(&popUp))
    return offer->button->GetNode();
  // Anything but an offer needs at least one close button here; front() has no fallback.
  return popUp.closeButtons.front()->GetNode();
}

engine::Node* AdChoice(const PopUp& popUp) {
  if (const auto* offer = dynamic_cast<const PopUpOffline*>(&popUp))
    return &offer->adButton->GetNode();
  if (const auto* offer = dynamic_cast<const PopUpDelivery*>(&popUp))
    return &offer->adButton->GetNode();
  return nullptr;
}

}  // namespace playtest::screen
