#pragma once

#include "engine/scene/node.h"

namespace game {
class PopUpMap;
}

namespace scenes {

struct Hud;

// The map with its reward dialog and the curtain of a theme change.
game::PopUpMap& BuildMap(engine::Node& canvas, const Hud& hud);

}  // namespace scenes
