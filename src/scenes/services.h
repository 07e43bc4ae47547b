#pragma once

#include <functional>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace scenes {

// Adds the node that brings the outside services up and then outlives its scene. `onQuit` sends the
// summary analytics; `lastQuitTime` tells when the game was last left.
void BuildServices(engine::Node& parent, std::function<void()> onQuit,
                   std::function<engine::WallTime()> lastQuitTime);

}  // namespace scenes
