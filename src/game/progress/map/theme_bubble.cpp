/*
 * Switches a bubble's text, done mark and visibility; Initialize applies the kept state, so it
 * starts hidden unless activated earlier.
 */
#include "game/progress/map/theme_bubble.h"

#include "engine/scene/node.h"

namespace game {

void ThemeBubble::Initialize(int theme) {
  GetNode().SetActive(_state);
  done->SetActive(false);
  t1->SetActive(theme == 1);
  t2->SetActive(theme != 1);
}

void ThemeBubble::SetActive(bool isActive) {
  _state = isActive;
  GetNode().SetActive(isActive);
}

void ThemeBubble::SetDone() { done->SetActive(true); }

}  // namespace game
