/*
 * Builds the tomb with the fish above it, the templates for the fish that drop, and the ground and
 * walls that hold those. The TombManager and the CostumeManager come first, and BuildStone then
 * fills in the visuals that both of them use. Once BuildTomb returns, the manager's tomb and its
 * fish are set, which BuildCats relies on.
 */
#include "scenes/field/tomb.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/static_box.h"
#include "game/field/drops/drop_fish.h"
#include "game/field/input/tags.h"
#include "game/field/tomb/costume_manager.h"
#include "game/field/tomb/tomb.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/field/tomb/tomb_visual.h"
#include "scenes/field/order.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 kTombMiddle{0, 1.5f};
constexpr float kFishRadius = 0.2f;
// Where the middle of a fish can come to lie: on screen, above the gauge and left of the booster.
constexpr Rect kLawn{{-3.05f, -3.58f}, {2.3f, 30}};

TombVisual& BuildTombVisual(Node& tomb) {
  auto& visual = AddRig(tomb, "tomb").GetNode().Add<TombVisual>();
  visual.canTouch = visual.canDance = visual.hasIdle = true;
  // The effects hang on the tomb's node and not on its rig. As the node's origin is the foot, they
  // are moved up to the middle.
  visual.touchVfx = &AddSwitchedEffect(tomb, "tomb_touch", kTombMiddle);
  visual.touchSfx = Sound("tap");
  visual.comboVfx = &AddSwitchedEffect(tomb, "tomb_combo", kTombMiddle);
  visual.comboSfx = Sound("combo_tomb");
  visual.danceVfx = &AddSwitchedEffect(tomb, "tomb_dance", kTombMiddle);
  visual.danceSfx = Sound("dance");
  return visual;
}

void BuildStone(Node& parent, TombManager& manager, CostumeManager& costumes) {
  Node& node = parent.AddChild("Tomb", kTombFoot);
  node.tag = tag::kTomb;
  node.layer = kEntityLayer;
  // Three high and centred 1.5 up, so the touch area reaches from the foot to 3 above it.
  node.Add<Collider>(Vec2{2.7f, 3}, kTombMiddle).priority = order::kTombTap;

  // Two nodes, so that the fish can move while its resting place stays put. BuildCutScene finds
  // that place again as the parent of fishTransform.
  Node& bobbing = node.AddChild("FishRest", kFishOverTomb).AddChild("Fish");
  auto& fish = AddRig(bobbing, "fish").GetNode().Add<FishEntityVisual>();
  fish.canTouch = fish.canDance = fish.hasIdle = true;
  costumes.fishVisual = &fish;
  // This adds the tomb's rig after FishRest, so the change of sibling index must come later: it
  // leaves the rig at 0 and FishRest at 1, with the effects after both.
  costumes.tombVisual = &BuildTombVisual(node);
  // In front of the hats, which reach up to it when the tomb jumps.
  bobbing.Parent()->SetSiblingIndex(1);

  manager.tomb = &node.Add<Tomb>();
  manager.tomb->visuals = {costumes.tombVisual, &fish};
  manager.tomb->fishTransform = &bobbing;
  manager.tomb->fishEntityVisual = &fish;
  manager.fishPopPivot = &node.AddChild("FishSpring", {0, 2.75f});
}

Template<DropFish> FishTemplate(bool isGolden) {
  // The two effects are looked up once, when the template is made, and each fish gets them from
  // the captures.
  return [isGolden, land = EffectTemplate("fish_land"),
          collect = EffectTemplate("fish_collect")](Node& node) {
    auto& fish = node.Add<DropFish>();
    fish.skeleton = &AddRig(node, isGolden ? "golden_fish" : "fish");
    fish.visual = &fish.skeleton->GetNode();
    // Shrinks the picture only. The body below keeps its radius of 0.2.
    fish.visual->scale = Vec2{0.68f};
    fish.animator = fish.visual->Get<Animator>();
    if (isGolden) AddRunningEffect(*fish.visual, "golden_glint");

    // Light enough that the weakest throw is still above the settling speed at the top of its arc.
    fish.body = &node.Add<RigidBody>();
    // BuildGround uses the same radius to place the walls, so the two must change together.
    fish.body->radius = kFishRadius;
    fish.body->mass = 1.05f;
    fish.body->gravityScale = 1.6f;
    fish.body->bounciness = 0.3f;
    fish.body->friction = 0.9f;
    fish.body->linearDamping = 0.15f;

    fish.coinDropFx = land;
    fish.coinDrainFx = collect;
    fish.coinDropSfx = Sound("fish_land");
    fish.coinDrainSfx = Sound("fish_collect");
  };
}

// The walls are thick, so that a fish the rat drops inside one is pushed back onto the lawn.
void BuildGround(Node& parent) {
  constexpr float kThickness = 12;
  // Distance from the edge of the lawn to the middle of a wall: 0.2 + 6 = 6.2. The ground's middle
  // is then at -3.58 - 6.2 = -9.78 and its top at -3.78, where a resting fish has its middle at
  // -3.58.
  constexpr float kReach = kFishRadius + kThickness / 2;
  // Centred on 0 and 2 * 33.58 high, so the walls reach up to 33.58, past the lawn's top at 30.
  const Vec2 wall{kThickness, 2 * kLawn.Size().y};
  parent.AddChild("Ground", {0, kLawn.min.y - kReach})
      .Add<StaticBox>(Vec2{4 * kThickness, kThickness});
  parent.AddChild("LeftWall", {kLawn.min.x - kReach, 0}).Add<StaticBox>(wall);
  parent.AddChild("RightWall", {kLawn.max.x + kReach, 0}).Add<StaticBox>(wall);
}

}  // namespace

TombManager& BuildTomb(Node& field, const UpgradePopUps& popUps) {
  Node& node = AddGroup(field, "TombManager", sorting::kDefault, order::kTomb);
  auto& costumes = node.Add<CostumeManager>();
  costumes.popUpTomb = popUps.tomb;
  costumes.currentCostumeBoxes = popUps.wornTiles;

  auto& manager = node.Add<TombManager>();
  manager.popUpTomb = popUps.tomb;
  manager.costumeManager = &costumes;
  manager.fishTemplate = FishTemplate(false);
  manager.goldenFishTemplate = FishTemplate(true);
  // A group of its own at order 4 draws the dropped fish over the tomb at 1 and the front
  // decorations at 3.
  manager.fishContainer = &AddGroup(node, "DroppedFish", sorting::kDefault, order::kFish);
  manager.fishContainer->layer = "Drops";
  manager.meowSfx = Sound("meow");

  // Needs both managers, since it stores the new visuals in them.
  BuildStone(node, manager, costumes);
  BuildGround(node);
  return manager;
}

}  // namespace scenes
