#pragma once

#include "engine/scene/node.h"

namespace scenes {

// Adds the F12 panel and the screenshot key to a game scene that has its field and its services.
// Only builds with MEWSOLEUM_DEBUG_TOOLS define it.
void BuildDebugPanel(engine::Node& root, engine::Node& canvas);

}  // namespace scenes
