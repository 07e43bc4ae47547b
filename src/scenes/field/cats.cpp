/*
 * Builds the cats of the field and the manager that spawns them. BuildCatBody makes the body that
 * ordinary, special and delivery cats share, and its callers then change what differs. BuildCats
 * creates no cat itself: it gives the manager templates that fill a node later, along with the
 * containers, the heart production and the arrival scene. The tomb, the HUD and the pop-ups must
 * be complete before it is called, because their parts are read at once.
 */
#include "scenes/field/cats.h"

#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/field/ghost/ghost.h"
#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/ghost/heart_production.h"
#include "game/field/ghost/spawn_cut_scene.h"
#include "game/field/input/tags.h"
#include "game/field/tomb/tomb.h"
#include "scenes/field/order.h"
#include "scenes/field/special_cats.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/dialogs.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// Small enough for fourteen of them to share the sky.
constexpr float kCatScale = 0.74f;

void BuildCatSpirit(Node& node) {
  // The body starts with the graveyard rig, and both rigs are handed over so that the visual has
  // one for each theme.
  BuildCatBody(node.Add<Ghost>(), "cat_graveyard").themeAsset = {&LoadRig("cat_graveyard"),
                                                                 &LoadRig("cat_amusement")};
}

// The suffix completes all three names: "_special" gives spawn_gain_special, spawn_move_special
// and spawn_pop_special, so a new set needs all three effects.
SpawnCutScene::Effects ArrivalEffects(const std::string& suffix) {
  return {.gain = EffectTemplate("spawn_gain" + suffix),
          .move = EffectTemplate("spawn_move" + suffix),
          .pop = EffectTemplate("spawn_pop" + suffix)};
}

SpawnCutScene& BuildCutScene(Node& parent, Tomb& tomb) {
  Node& node = AddGroup(parent, "Arrival", sorting::kTop, 1);
  auto& scene = node.Add<SpawnCutScene>();
  // This is the FishRest node from BuildStone, the fixed place above the tomb, and not the fish
  // that moves within it.
  scene.spawnPivot = tomb.fishTransform->Parent();
  // The glow hangs on the fish but has a sorting group of its own, so that its order can change
  // without the fish's. It starts at 0, behind the tomb at 1.
  scene.spawnFishParticle = &AddRunningEffect(*tomb.fishTransform, "spawn_fish")
                                 .GetNode()
                                 .Add<SortingGroup>(sorting::kDefault, order::kFishGlow);
  scene.normalEffects = ArrivalEffects("");
  scene.specialEffects = ArrivalEffects("_special");
  scene.spawnParticleContainer = &node;
  scene.spawnAura = EffectTemplate("spawn_aura");
  scene.spawnGainSfx = Sound("spawn_gain");
  scene.spawnMoveStartSfx = Sound("spawn_move_start");
  scene.spawnMoveSfx = Sound("spawn_move");
  scene.spawnPopSfx = Sound("spawn_pop");
  scene.spawnMeowSfx = Sound("meow");
  scene.spawnSwitchSfx = Sound("spawn_switch");
  return scene;
}

}  // namespace

GhostEntityVisual& BuildCatBody(Ghost& cat, const std::string& rig) {
  Node& node = cat.GetNode();
  node.tag = tag::kGhost;
  node.layer = kEntityLayer;
  // The lowest tap priority, so a cat in front of or behind the tomb leaves the tap to it.
  // BuildDeliveryCat raises it for its own cat.
  node.Add<Collider>(Vec2{1.15f, 1.3f}).priority = order::kCatTap;
  cat.sortingGroup = &node.Add<SortingGroup>(sorting::kGhost);

  Node& body = node.AddChild("Body");
  // Only the body is scaled. The collider sits on the node above it and keeps its size in field
  // units, so a change of scale needs a matching change there.
  body.scale = Vec2{kCatScale};
  cat.rotateTransform = &body;
  cat.bodyPivot = &body.AddChild("BodyPivot");

  // The offset is scaled with the body: 0.4 * 0.74 puts the trail about 0.3 below the cat's
  // middle.
  auto& trail = body.AddChild("Trail", {0, -0.4f}).Add<TrailRenderer>();
  trail.color = Color::Rgb(0xe6ddff, 0.3f);
  trail.seconds = 0.5f;
  trail.width = 0.4f;

  auto& visual = AddRig(body, rig).GetNode().Add<GhostEntityVisual>();
  visual.trailRenderer = &trail;
  visual.particleSystem = &AddEffect(body, "ghost_motes");
  visual.spawnAnimName = "spawn";
  visual.canTouch = visual.canDance = visual.hasIdle = true;
  visual.touchVfx = &AddSwitchedEffect(body, "ghost_touch");
  visual.touchSfx = Sound("purr");
  visual.danceVfx = &AddSwitchedEffect(body, "ghost_dance");
  visual.danceSfx = Sound("dance");
  visual.heartTouchVfx = &AddSwitchedEffect(body, "ghost_heart");
  visual.heartTouchSfx = Sound("meow");
  cat.visuals = {&visual};
  return visual;
}

GhostManager& BuildCats(Node& field, Node& fieldCanvas, Tomb& tomb, const Hud& hud,
                        const Dialogs& dialogs, const UpgradePopUps& popUps) {
  Node& node = field.AddChild("Cats");
  auto& hearts = node.Add<HeartProduction>();
  hearts.heartBubbleContainer = &fieldCanvas.AddChild("Bubbles");
  // Under the floating texts.
  hearts.heartBubbleContainer->SetSiblingIndex(0);
  hearts.heartBubbleTemplate = hud.heartBubbleTemplate;

  auto& manager = node.Add<GhostManager>();
  manager.hearts = &hearts;
  manager.cutScene = &BuildCutScene(node, tomb);
  manager.popUpGhost = popUps.ghost;
  manager.popUpCom = dialogs.com;
  manager.ghostTemplate = BuildCatSpirit;
  // One container serves all special cats. It lies beside the spirits and not under a cat, so what
  // is put in it does not move along with a cat.
  manager.specialGhostTemplate =
      SpecialCatTemplates(AddGroup(node, "Projectiles", sorting::kDefault, order::kProjectiles));
  manager.ghostContainer = &node.AddChild("Spirits");
  manager.ghostCounterText = hud.ghostCounterText;
  return manager;
}

}  // namespace scenes
