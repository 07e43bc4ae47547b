#pragma once

#include <string>

#include "engine/scene/node.h"

namespace game {
class Ghost;
class GhostEntityVisual;
class GhostManager;
class Tomb;
}  // namespace game

namespace scenes {

struct Dialogs;
struct Hud;
struct UpgradePopUps;

// Gives a cat its rig, effects, sounds and touch area, on its own node.
game::GhostEntityVisual& BuildCatBody(game::Ghost& cat, const std::string& rig);

// The cat spirits' templates, their hearts and their arrival.
game::GhostManager& BuildCats(engine::Node& field, engine::Node& fieldCanvas, game::Tomb& tomb,
                              const Hud& hud, const Dialogs& dialogs, const UpgradePopUps& popUps);

}  // namespace scenes
