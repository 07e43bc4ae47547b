#pragma once

#include "engine/scene/node.h"

namespace game {
class ComboFeverManager;
class TombManager;
}  // namespace game

namespace scenes {

struct Dialogs;
struct Hud;

// The combo counter, and the super fever with its mirror ball.
game::ComboFeverManager& BuildFever(engine::Node& field, game::TombManager& tomb, const Hud& hud,
                                    const Dialogs& dialogs);

}  // namespace scenes
