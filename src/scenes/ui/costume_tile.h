#pragma once

#include "engine/scene/node.h"
#include "game/ui/rows/costume_box.h"

namespace scenes {

// Makes the node a costume tile, `size` pixels square.
game::CostumeBox& BuildCostumeTile(engine::Node& node, float size);

}  // namespace scenes
