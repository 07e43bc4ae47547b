/*
 * Describes the special cats in a table and turns each row into a template. A template adds the
 * common body from BuildCatBody, then the row's tag, skill and pivot, when it is run on a node.
 * The skills in turn hold templates for their projectiles, which are built later on nodes of their
 * own. All skills share the one projectile container given to SpecialCatTemplates.
 */
#include "scenes/field/special_cats.h"

#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/ghost/ghost_special.h"
#include "game/field/input/tags.h"
#include "game/field/skill/skill_balloon.h"
#include "game/field/skill/skill_pixel.h"
#include "game/field/skill/skill_umbrella.h"
#include "game/field/skill/skill_wizard.h"
#include "scenes/field/cats.h"
#include "scenes/props.h"
#include "scenes/sounds.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

SkillBase& AddBalloons(Node& cat) {
  auto& skill = cat.Add<SkillBalloon>();
  skill.startVfx = EffectTemplate("balloon_start");
  skill.bigPopSfx = Sound("big_pop");
  skill.smallPopSfx = Sound("small_pop");
  skill.lifetime = {1.6f, 3.2f};
  skill.speed = {0.9f, 1.7f};
  skill.rotate = 75;
  // Kept by the skill and run later, once for each node to be filled. It captures nothing, so it
  // does not depend on the cat or on this call.
  skill.projectileBalloon = [](Node& node) {
    auto& balloon = node.Add<ProjectileBalloon>();
    balloon.projectileSkeleton = &AddRig(node, "balloon");
    balloon.particleSystem = &AddEffect(node, "balloon_pop");
    balloon.radius = 0.35f;
    // These must be names of skins in the "balloon" rig.
    balloon.skinNames = {"red", "yellow", "mint", "blue"};
  };
  return skill;
}

SkillBase& AddPixels(Node& cat) {
  auto& skill = cat.Add<SkillPixel>();
  skill.startVfx = EffectTemplate("pixel_start");
  skill.bigPopSfx = Sound("pixel_start");
  skill.smallPopSfx = Sound("pixel_pop");
  skill.lifetime = {1.4f, 2.4f};
  skill.speed = {1.8f, 3};
  skill.projectilePixel = [](Node& node) {
    auto& pixel = node.Add<ProjectilePixel>();
    // A pixel has no rig: one effect is its body and a second one its pop, so both must be set.
    pixel.particleSystem = &AddEffect(node, "pixel");
    pixel.popVfx = &AddEffect(node, "pixel_pop");
    pixel.radius = 0.22f;
  };
  return skill;
}

SkillBase& AddUmbrellas(Node& cat) {
  auto& skill = cat.Add<SkillUmbrella>();
  skill.startSfx = Sound("umbrella_open");
  skill.popSfx = Sound("umbrella_pop");
  skill.lifetime = {1.6f, 2.4f};
  skill.projectileUmbrella = [](Node& node) {
    auto& umbrella = node.Add<ProjectileUmbrella>();
    umbrella.particleSystem = &AddEffect(node, "umbrella");
    umbrella.popVfx = &AddEffect(node, "umbrella_pop");
  };
  return skill;
}

SkillBase& AddSpells(Node& cat) {
  auto& skill = cat.Add<SkillWizard>();
  skill.startSfx = Sound("spell_cast");
  skill.popSfx = Sound("spell_pop");
  skill.interval = 0.3f;
  skill.inner = {1.1f, 2.6f};
  skill.projectileWizard = [](Node& node) {
    auto& spell = node.Add<ProjectileWizard>();
    spell.projectileSkeleton = &AddRig(node, "spell");
    spell.particleSystem = &AddEffect(node, "spell_pop");
  };
  return skill;
}

// What sets one special cat apart from the others. The function pointer adds the skill component
// to the cat's node and returns it as its base, so BuildSpecialCat needs no case for each kind.
struct SpecialCat {
  const char* rig;
  const char* tag;
  SkillBase& (*addSkill)(Node&);
  Vec2 skillPivot;
};

// The order of the rows is the order of the returned templates, so a new cat belongs at the end if
// the others are to keep their index. Balloon and pixel cats carry the ordinary cat's tag, the
// other two their own.
constexpr SpecialCat kSpecialCats[] = {
    {"cat_balloon", tag::kGhost, AddBalloons, {0.65f, 0.9f}},
    {"cat_pixel", tag::kGhost, AddPixels, {0, 0}},
    {"cat_umbrella", tag::kGhostSpecialUmbrella, AddUmbrellas, {0, 0.9f}},
    {"cat_wizard", tag::kGhostSpecialMagic, AddSpells, {0.76f, 0.13f}},
};

void BuildSpecialCat(const SpecialCat& kind, Node* projectileContainer, Node& node) {
  auto& cat = node.Add<GhostSpecial>();
  GhostEntityVisual& visual = BuildCatBody(cat, kind.rig);
  visual.specialVfx = &AddSwitchedEffect(*cat.rotateTransform, "ghost_special");
  visual.specialSfx = Sound("special");
  // Has to follow BuildCatBody, which gives the node the ordinary cat's tag.
  node.tag = kind.tag;
  // The pivot lies in the scaled body and turns with it. For the balloon cat, {0.65, 0.9} times
  // 0.74 is about {0.48, 0.67} from the cat's middle.
  cat.skillPivot = &cat.rotateTransform->AddChild("SkillPivot", kind.skillPivot);
  cat.skill = &kind.addSkill(node);
  // Set here for every kind, so the functions in the table leave it alone.
  cat.skill->projectileContainer = projectileContainer;
}

}  // namespace

std::vector<Template<GhostSpecial>> SpecialCatTemplates(Node& projectileContainer) {
  std::vector<Template<GhostSpecial>> templates;
  for (const SpecialCat& kind : kSpecialCats) {
    // The row is copied into the template, but the container is held by pointer and has to outlive
    // it. What remains to be passed is the node to fill.
    templates.emplace_back(std::bind_front(BuildSpecialCat, kind, &projectileContainer));
  }
  return templates;
}

}  // namespace scenes
