#pragma once

#include <map>

#include "common/enums.h"
#include "engine/scene/node.h"

namespace game {
class CostumeBox;
class PopUpCostume;
class PopUpDeco;
class PopUpGhost;
class PopUpTomb;
class QuickView;
}  // namespace game

namespace scenes {

struct Hud;

// Everything through which the player buys levels and costumes.
struct UpgradePopUps {
  game::PopUpGhost* ghost = nullptr;
  game::PopUpDeco* deco = nullptr;
  game::PopUpTomb* tomb = nullptr;
  game::PopUpCostume* costume = nullptr;
  // On the same node as its button.
  game::QuickView* quickView = nullptr;
  // The wardrobe in the tomb pop-up. A padlock shows in its place while the tutorial hides it.
  engine::Node* costumeSection = nullptr;
  std::map<common::PartType, game::CostumeBox*> wornTiles;
};

UpgradePopUps BuildUpgradePopUps(engine::Node& canvas, const Hud& hud);

}  // namespace scenes
