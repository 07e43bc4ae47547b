#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace game {
class GhostSpecial;
}

namespace scenes {

// The four special cat spirits with their skills, in the order of their table.
std::vector<engine::Template<game::GhostSpecial>> SpecialCatTemplates(
    engine::Node& projectileContainer);

}  // namespace scenes
