/*
 * Tries the skin on each weighted frame until the bound Rig has it, then sets a flag that blocks
 * further tries until the pause clears it.
 */
#include "game/field/camera/change_skin_track.h"

#include "engine/animation/rig.h"

namespace game {

using namespace engine;

void ChangeSkinBehaviour::ProcessFrame(const ClipFrame& frame, Object* binding) {
  if (_clipPlayed || skinName.empty() || frame.weight <= 0) return;
  auto* rig = dynamic_cast<Rig*>(binding);
  if (!rig || !rig->HasSkin(skinName)) return;
  rig->SetSkin(skinName);
  _clipPlayed = true;
}

std::unique_ptr<ClipBehaviour> ChangeSkinClip::CreateBehaviour() const {
  return std::make_unique<ChangeSkinBehaviour>(behaviourTemplate);
}

}  // namespace game
