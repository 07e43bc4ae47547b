#pragma once

#include "engine/scene/node.h"

namespace game {
class GhostManager;
class PopUpMap;
class TaskManager;
}  // namespace game

namespace scenes {

struct Dialogs;
struct Hud;
struct UpgradePopUps;

// What the tutorials show, point at and wait for.
struct TutorialCast {
  const Hud& hud;
  const Dialogs& dialogs;
  const UpgradePopUps& popUps;
  game::TaskManager& tasks;
  game::PopUpMap& map;
  game::GhostManager& ghosts;
  // The real tomb, with its foot at the node.
  engine::Node& tomb;
};

// Names the widgets, and adds the blockers, the hand, the broken tomb and the director.
void BuildTutorial(engine::Node& root, engine::Node& canvas, const TutorialCast& cast);

}  // namespace scenes
