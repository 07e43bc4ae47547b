/*
 * Builds the look of each theme: a backdrop of sky, clouds and land, and decorations behind and in
 * front of the tomb. SceneryOf holds the layout as data, and the builders turn it into nodes.
 * BuildBackdrop works on its own under any parent, while BuildDecorations calls it for each
 * playable theme and collects the theme nodes and decorations in the DecoManager.
 */
#include "scenes/field/scenery.h"

#include "game/field/camera/cloud_mover.h"
#include "game/field/deco/deco_manager.h"
#include "game/field/entity.h"
#include "game/field/entity_visual.h"
#include "game/field/themes.h"
#include "scenes/field/order.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// One decoration. The id, counted from 1, picks both the rig "deco_<id>" and the slot in the
// manager's list, so it must be unique across the themes. The foot is the node's position, and the
// height, given before scaling, only serves to place the spawn effect.
struct Spot {
  int id;
  Vec2 foot;
  float height;
  float scale = 1;
};

struct Scenery {
  std::string name;
  Color cloudTint;
  // Each from the back to the front.
  std::vector<Spot> behindTomb;
  std::vector<Spot> beforeTomb;
};

// A theme other than 1 gets the amusement park. A further playable theme needs a branch of its own
// with new ids, or it would build decorations 11 to 20 again and replace the first ones in the
// manager's list.
Scenery SceneryOf(int theme) {
  if (theme == 1) {
    return {.name = "graveyard",
            .cloudTint = Color::Rgb(0xb9aee8, 0.5f),
            .behindTomb = {{10, {-2.72f, -2.36f}, 4.0f},
                           {9, {2.86f, -2.40f}, 2.9f},
                           {5, {1.98f, -2.50f}, 2.6f},
                           {8, {-2.08f, -2.78f}, 1.6f},
                           {4, {2.78f, -3.30f}, 1.0f}},
            .beforeTomb = {{1, {-1.62f, -3.62f}, 0.9f},
                           {3, {1.64f, -3.52f}, 0.8f},
                           {7, {-2.92f, -3.62f}, 1.0f},
                           {6, {-2.22f, -4.42f}, 0.8f},
                           {2, {1.95f, -4.42f}, 0.7f}}};
  }
  return {.name = "amusement",
          .cloudTint = Color::Rgb(0xffc7c0, 0.45f),
          .behindTomb = {{17, {0, -1.50f}, 7.0f},
                         {20, {2.28f, -1.42f}, 3.2f, 0.95f},
                         {19, {-2.42f, -1.36f}, 2.7f, 0.88f},
                         {15, {3.06f, -2.98f}, 1.8f, 0.92f},
                         {18, {-2.78f, -3.06f}, 2.0f, 0.88f},
                         {16, {2.08f, -3.40f}, 1.9f, 0.92f}},
          .beforeTomb = {{12, {-1.80f, -3.72f}, 1.9f, 0.85f},
                         {11, {-3.12f, -4.42f}, 1.5f, 0.88f},
                         {14, {1.92f, -4.44f}, 0.9f, 0.9f},
                         {13, {-2.10f, -4.44f}, 0.6f}}};
}

void AddClouds(Node& sky, Color tint) {
  auto& mover = sky.Add<CloudMover>();
  mover.posL = -4.4f;
  mover.posR = 4.4f;
  mover.minSpeed = 50;
  mover.maxSpeed = 90;
  // The first entry names std::pair, and the type of the others follows from it. All four clouds
  // start between the mover's two ends, -4.4 and 4.4.
  for (const auto& [sprite, position] : {std::pair{"World[cloud_1]", Vec2{2.5f, 1.6f}},
                                         {"World[cloud_2]", {-2.4f, 2.9f}},
                                         {"World[cloud_3]", {-0.9f, 0.9f}},
                                         {"World[cloud_2]", {1.2f, 3.8f}}}) {
    SpriteRenderer& cloud = AddSprite(sky, sprite, position);
    cloud.color = tint;
    mover.clouds.push_back(&cloud.GetNode());
  }
}

Entity& BuildDecoration(Node& parent, const Spot& spot) {
  Node& node = parent.AddChild("Decoration", spot.foot);
  node.scale = Vec2{spot.scale};
  Rig& rig = AddRig(node, "deco_" + std::to_string(spot.id));
  auto& visual = rig.GetNode().Add<EntityVisual>();
  visual.material = &rig;
  visual.spawnAnimName = "spawn";
  // Half way up the decoration. The node's scale applies as well: for number 20, with height 3.2
  // and scale 0.95, the effect is 1.6 up in the node and 1.52 above the foot in the row.
  visual.spawnVfx = {&AddSwitchedEffect(node, "deco_spawn", {0, spot.height / 2})};
  visual.spawnSfx = {Sound("deco_spawn")};
  visual.canDance = true;

  auto& entity = node.Add<Entity>();
  entity.visuals = {&visual};
  return entity;
}

}  // namespace

void BuildBackdrop(Node& parent, int theme) {
  const Scenery scenery = SceneryOf(theme);
  // Sky, clouds and land share one group and are added from back to front, so the land covers the
  // lower clouds. Keep this order when adding a part.
  Node& backdrop = AddGroup(parent, "Backdrop", sorting::kBackdrop, order::kLand);
  AddRig(backdrop, "sky_" + scenery.name);
  AddClouds(backdrop.AddChild("Clouds"), scenery.cloudTint);
  AddRig(backdrop, "land_" + scenery.name);
  AddRunningEffect(backdrop, "fireflies", {0, -2});
}

DecoManager& BuildDecorations(Node& field, const Hud& hud, const UpgradePopUps& popUps) {
  Node& node = field.AddChild("Themes");
  auto& manager = node.Add<DecoManager>();
  manager.popUpDeco = popUps.deco;
  manager.fishPerSecText = hud.fishPerSecText;
  manager.fishPivot = &node.AddChild("IncomeText", {0, 0.8f});

  const auto place = [&](Node& row, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
      // Spots come in drawing order and not by id, so the list grows as needed and has gaps for a
      // while. The first spot, 10, makes it ten long and fills slot 9. After the graveyard slots 0
      // to 9 are full, and 17 then extends it to seventeen.
      if (std::ssize(manager.decoList) < spot.id) manager.decoList.resize(spot.id);
      manager.decoList[spot.id - 1] = &BuildDecoration(row, spot);
    }
  };
  for (const int theme : kPlayableThemes) {
    const Scenery scenery = SceneryOf(theme);
    Node& themeNode = *manager.themes.emplace_back(&node.AddChild(scenery.name));
    // Each theme starts switched off, so none of them shows until its node is activated.
    themeNode.SetActive(false);
    BuildBackdrop(themeNode, theme);
    // The tomb stands between the two rows: this one is in the backdrop layer, and the next is in
    // the default layer at order 3, over the tomb at 1.
    place(AddGroup(themeNode, "Behind", sorting::kBackdrop, order::kBehindTomb),
          scenery.behindTomb);
    place(AddGroup(themeNode, "Before", sorting::kDefault, order::kBeforeTomb), scenery.beforeTomb);
  }
  return manager;
}

}  // namespace scenes
