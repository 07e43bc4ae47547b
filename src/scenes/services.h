#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace scenes {

// Adds the node that brings the outside services up and then outlives its scene. `onQuit` sends the
// summary analytics.
void BuildServices(engine::Node& parent, std::function<void()> onQuit);

}  // namespace scenes
