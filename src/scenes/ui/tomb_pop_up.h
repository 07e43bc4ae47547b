#pragma once

#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {

// Fills in the tomb pop-up, its wardrobe, and the costume pop-up that opens over it.
void BuildTombPopUps(engine::Node& canvas, const Hud& hud, UpgradePopUps& popUps);

}  // namespace scenes
