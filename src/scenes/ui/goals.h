#pragma once

#include "engine/scene/node.h"

namespace game {
class TaskManager;
}

namespace scenes {

struct Dialogs;
struct Hud;
struct UpgradePopUps;

// The quest box, the achievements and the manager that runs them.
game::TaskManager& BuildGoals(engine::Node& canvas, const Hud& hud, const Dialogs& dialogs,
                              const UpgradePopUps& popUps);

}  // namespace scenes
