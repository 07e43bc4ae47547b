/*
 * Declares the builder of the costume pop-up, which returns its component.
 */
#pragma once

#include "game/ui/popups/pop_up_costume.h"

namespace scenes {

game::PopUpCostume& BuildCostumePopUp(engine::Node& canvas);

}  // namespace scenes
