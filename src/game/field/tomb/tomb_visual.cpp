/*
 * Plays the tomb's combo performance, and dresses the rigs of the tomb and its fish.
 */
#include "game/field/tomb/tomb_visual.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"

namespace game {

// There is no flag to reset: the answer follows the animation the animator is in.
bool TombVisual::isOnCombo() const { return _animator->IsIn(comboAnimName); }

void TombVisual::OnCombo() { Perform(comboAnimName, comboVfx, comboSfx); }

void TombVisual::SetSkin(std::vector<std::string> skinNames) {
  _rig->SetSkins(std::move(skinNames));
}

const std::vector<std::string>& TombVisual::CurrentSkin() const { return _rig->Skins(); }

void FishEntityVisual::SetSkin(const std::string& skinName) { _rig->SetSkin(skinName); }

}  // namespace game
