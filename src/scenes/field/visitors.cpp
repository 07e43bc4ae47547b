/*
 * Builds the two visitors of the field, the grave rat and the delivery cat, which both start off
 * stage to the left. The rat is put together from a sprite and its effects, while the cat takes
 * the common body from BuildCatBody and overrides its size, sorting and touch area. Both take a
 * tap before the tomb and the other cats do.
 */
#include "scenes/field/visitors.h"

#include "engine/assets/atlas.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/input/tags.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "scenes/field/cats.h"
#include "scenes/field/order.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/dialogs.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// Where the two wait out the tutorials.
constexpr Vec2 kOffStage{-10, 0};

}  // namespace

GraveRat& BuildGraveRat(Node& field) {
  Node& node = AddGroup(field, "GraveRat", sorting::kDefault, order::kRat);
  node.position = kOffStage;
  node.tag = tag::kGraveRat;
  node.layer = kEntityLayer;
  node.Add<Collider>(Vec2{1.7f, 1.5f}, Vec2{0, 0.1f}).priority = order::kVisitorTap;

  auto& rat = node.Add<GraveRat>();
  rat.startHeights = {-3.1f, -2.8f};
  // Runs from left to right. The last point, at x 2.6, is already inside the right wall, whose
  // face is at 2.5, so a fish dropped there relies on being pushed out.
  rat.wayPos = {{-2.7f, -2.7f}, {-2.4f, -3.5f}, {-0.8f, -3.4f},
                {0.7f, -3.5f},  {1.8f, -3.3f},  {2.6f, -2.6f}};
  rat.pivotPos = &node.AddChild("Pivot", {0, 0.5f});
  rat.aura = &AddEffect(node, "rat_aura");
  rat.dieTail = &AddEffect(node, "rat_tail");
  // Holds the sprite apart from the node, so it can hop while the collider and the effects stay
  // with the rat's position.
  rat.localMove = &node.AddChild("Hop");
  rat.spriteRenderer = &AddSprite(*rat.localMove, "Cats[rat]");
  rat.spriteRenderer->GetNode().scale = Vec2{1.15f};
  rat.visuals = {&rat.spriteRenderer->GetNode().Add<EntityVisual>()};
  rat.hitVfx = &AddEffect(node, "rat_hit");
  rat.dieVfx = &AddEffect(node, "rat_die");
  // The same sprite that the renderer starts with, kept so that it can be put back after the hit
  // one.
  rat.normal = &LoadSprite("Cats[rat]");
  rat.hit = &LoadSprite("Cats[rat_hit]");
  rat.onSfx = Sound("rat_appear");
  rat.hitSfx = Sound("rat_hit");
  rat.dieSfx = Sound("rat_die");
  return rat;
}

GhostDelivery& BuildDeliveryCat(Node& field, const Dialogs& dialogs) {
  Node& node = field.AddChild("DeliveryCat", kOffStage);
  auto& cat = node.Add<GhostDelivery>();
  GhostEntityVisual& visual = BuildCatBody(cat, "cat_delivery");
  // Bigger than the residents, so that it is noticed among them.
  cat.rotateTransform->scale = Vec2{0.92f};
  // Replaces the ghost layer set by BuildCatBody, which lies behind the tomb. Order 7 is the
  // highest in the default layer's list, so this cat flies in front of the tomb and the
  // projectiles.
  cat.sortingGroup->sortingLayer = sorting::kDefault;
  cat.sortingGroup->order = order::kDeliveryCat;

  // The parcel can be tapped too.
  Collider& collider = *node.Get<Collider>();
  // Changes the collider that BuildCatBody added, from 1.15 by 1.3 to this size, instead of adding
  // a second one.
  collider.size = {1.8f, 2.6f};
  collider.offset = {0, -0.1f};
  collider.priority = order::kVisitorTap;

  cat.popUpDelivery = dialogs.delivery;
  cat.trailRenderer = visual.trailRenderer;
  // Off from the start, so the cat draws no trail until this is switched on.
  cat.trailRenderer->isEmitting = false;
  cat.auraEffect = &AddRunningEffect(*cat.bodyPivot, "delivery_aura").GetNode();
  cat.box = &AddSprite(*cat.bodyPivot, "Cats[parcel]").GetNode();
  cat.onSfx = Sound("delivery_arrive");
  return cat;
}

}  // namespace scenes
