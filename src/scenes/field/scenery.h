#pragma once

#include "engine/scene/node.h"

namespace game {
class DecoManager;
}

namespace scenes {

struct Hud;
struct UpgradePopUps;

// A theme's sky, clouds and land.
void BuildBackdrop(engine::Node& parent, int theme);

// Both themes' backdrops with their decorations.
game::DecoManager& BuildDecorations(engine::Node& field, const Hud& hud,
                                    const UpgradePopUps& popUps);

}  // namespace scenes
