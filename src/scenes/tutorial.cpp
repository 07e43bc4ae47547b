/*
 * Sets up what the tutorials need before any of them runs. The widgets and the tomb first get
 * names, by way of TutorialObject components. One node then carries the director, the guide, the
 * intro chain and the event tutorials: the guide is made once and shared by the last two, and the
 * director gets pointers to both. The blockers, the broken tomb and the first fish start switched
 * off. The cast is read only during the build, and what is needed later is kept as pointers to its
 * parts.
 */
#include "scenes/tutorial.h"

#include "engine/animation/animator.h"
#include "engine/assets/atlas.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "game/field/input/tags.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/map/pop_up_reward.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/event_tutorials.h"
#include "game/progress/tutorial/intro_chain.h"
#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/hud/quick_view.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/dialogs.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/upgrade_pop_ups.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

// From the tomb's foot, in world units.
constexpr Vec2 kTombMiddle{0, 1.5f};
constexpr Vec2 kFishLanding{0, 2.95f};
constexpr Vec2 kSweepArea{0, -0.55f};
constexpr float kFishDrop = 1.9f;

// Above everything that can be tapped on the field.
constexpr int kWorldBlockPriority = 100;

// Darkens the screen gently whenever it comes up.
class Shade : public Image {
 public:
  using Image::Image;

 protected:
  void OnEnable() override {
    // A fade left over from the last showing would pull at the same alpha, so it is ended before
    // the new one runs from 0 to 0.4 in a quarter of a second.
    tween::KillAll(*this);
    color = palette::kNight.WithAlpha(0);
    tween::Fade(*this, 0.4f, 0.25f);
  }
};

// Returns the component, so that callers can add a pivot, a sound or an effect to it.
TutorialObject& Name(Node& node, std::string name) {
  return node.Add<TutorialObject>(std::move(name));
}

// The hand comes from the upper right, so it points off-centre to leave the label readable.
void NameButton(const Component& button, std::string name, Vec2 spot = {0.7f, 0.72f}) {
  Node& node = button.GetNode();
  TutorialObject& widget = Name(node, std::move(name));
  // The spot is a fraction of the button's size, not a distance in pixels: {0.7, 0.72} is 70%
  // across and 72% up, whatever the size of the button.
  widget.pivot = &AddBox(node, "HandSpot", {.anchorMin = spot});
  widget.sfx = Sound("reveal");
}

void NameWidgets(const TutorialCast& cast) {
  constexpr Vec2 kLowerRight{0.75f, 0.35f};
  const Hud& hud = cast.hud;
  // The tomb stands on the field and has no anchors, so its spot is an offset from its foot in
  // world units.
  Name(cast.tomb, widget::kTomb).pivot = &cast.tomb.AddChild("HandSpot", {0.8f, 0.7f});
  Name(*hud.topBox, widget::kTopBox);
  Name(hud.tombGauge->GetNode(), widget::kComboGauge);
  Name(*hud.bottomBox, widget::kBottomBox);
  NameButton(*cast.tasks.questView, widget::kQuestBox, {0.46f, 0.25f});
  NameButton(*hud.tombButton, widget::kTombButton);
  NameButton(*hud.ghostButton, widget::kGhostButton);
  NameButton(*hud.decoButton, widget::kDecoButton);
  NameButton(*cast.popUps.quickView, widget::kQuickButton, {0.4f, 0.75f});
  NameButton(*hud.achievementButton, widget::kAchievementButton, kLowerRight);
  NameButton(*hud.mapButton, widget::kMapButton, kLowerRight);
  NameButton(*hud.shopButton, widget::kShopButton);
  NameButton(*hud.feverButton, widget::kBoosterButton, {0.35f, 0.7f});
  NameButton(*cast.popUps.tomb->upgradeBtn, widget::kTombUpgrade, {0.82f, 0.72f});
  NameButton(*cast.popUps.ghost->specialButton, widget::kSpecialButton, {0.85f, 0.6f});
  NameButton(*cast.popUps.costume->button, widget::kCostumeEquip, {0.82f, 0.6f});
  NameButton(*cast.dialogs.booster->buyButton, widget::kBoosterBuy, {0.82f, 0.6f});
}

// Fills the node it is given and does not make one, because BuildTutorial hands this function over
// as the pointer's template.
void BuildHand(Node& node) {
  node.name = "Hand";
  auto& hand = node.Add<Pointer>();
  hand.sortingGroup = &node.Add<SortingGroup>(sorting::kFieldHand);
  // The hand points at things on the field and on the interface, which are drawn by different
  // cameras, so each of the two needs a sorting layer from its own camera. It starts on the
  // field's.
  hand.sortingLayers = {{std::string(Pointer::kFieldLayer), sorting::kFieldHand},
                        {std::string(Pointer::kInterfaceLayer), sorting::kOverlay}};
  hand.animator = AddRig(node, "hand").GetNode().Get<Animator>();
}

Node& BuildUiBlock(Node& canvas) {
  // The negative inset lets the shade reach 8 pixels past the canvas on each side, so no bright
  // rim shows.
  Node& block = AddBox(canvas, "UiBlock", Inset(-8));
  // kBlocker lies over the pop-ups and under kTutorial, so a widget raised to kTutorial stays
  // above the shade.
  block.Add<SortingGroup>(sorting::kBlocker);
  block.Add<Shade>(&LoadSprite("ButtonAtlas[white]")).raycastTarget = true;
  block.SetActive(false);
  return block;
}

Node& BuildWorldBlock(Node& parent) {
  Node& block = parent.AddChild("WorldBlock");
  block.layer = kEntityLayer;
  // A square of 40 units, far larger than the fish's collider. Its priority of 100 is what puts it
  // before the other things on the field.
  block.Add<Collider>(Vec2{40}).priority = kWorldBlockPriority;
  block.SetActive(false);
  return block;
}

// The two effects hang beside the tomb and the fish, because they outlast them.
void BuildBrokenTomb(IntroChain& chain, Node& site) {
  Node& tomb = AddSprite(site, "Tomb[broken]").GetNode();
  // A second sprite over the first, invisible until its alpha is raised. It is a child of the
  // tomb, so it is hidden along with it.
  chain.brokenTombFlash = &AddSprite(tomb, "Tomb[broken_flash]");
  chain.brokenTombFlash->color.a = 0;
  chain.brokenTomb = &tomb.Add<TutorialObject>();
  chain.brokenTomb->sfx = Sound("revive");
  chain.brokenTomb->vfx = &AddEffect(site, "revive", kTombMiddle);
  tomb.SetActive(false);
}

void BuildFirstFish(IntroChain& chain, Node& site) {
  // Set so that the fish rests at kFishLanding when its local y is IntroChain::kFishLandingY. It
  // starts kFishDrop higher: whatever that constant is, it cancels out, and the fish begins at
  // 2.95 + 1.9 = 4.85 above the tomb's foot.
  Node& fall = site.AddChild("Fall", kFishLanding - Vec2{0, IntroChain::kFishLandingY});
  Node& fish = fall.AddChild("Fish", {0, IntroChain::kFishLandingY + kFishDrop});
  fish.tag = tag::kTutorial;
  fish.layer = kEntityLayer;
  // One more than the world block, so the fish can be tapped while the block keeps fingers off the
  // rest of the field.
  fish.Add<Collider>(Vec2{2.4f, 2}).priority = kWorldBlockPriority + 1;

  // The endless bobbing moves this inner node, which leaves the position of the fish node free for
  // the fall. With both on one node, the two movements would overwrite each other.
  Node& bob = fish.AddChild("Bob");
  tween::LocalMoveY(bob, 0.12f, 1.1f).Ease(Ease::InOutSine).LoopForever(LoopType::Yoyo);
  AddRunningEffect(bob, "spawn_fish");
  chain.fishSprite = &AddSprite(bob, "Tomb[fish]");
  chain.fishSprite->color.a = 0.75f;
  chain.fishSprite->GetNode().scale = Vec2{1.4f};

  chain.fish = &fish.Add<TutorialObject>();
  // Hangs on the fish and not on the bobbing node, so the spot does not sway with the picture.
  chain.fish->pivot = &fish.AddChild("HandSpot", {0.25f, 0.2f});
  chain.fish->sfx = Sound("fish_fall");
  chain.fish->vfx = &AddEffect(site, "revive_fish", kFishLanding);
  fish.SetActive(false);
}

TutorialGuide& AddGuide(Node& node, Node& canvas, const TutorialCast& cast) {
  const UpgradePopUps& lists = cast.popUps;
  const Dialogs& dialogs = cast.dialogs;
  auto& guide = node.Add<TutorialGuide>();
  guide.uiBlock = &BuildUiBlock(canvas);
  // The guide knows only the pop-ups listed here, so a new one has to be added by hand. The
  // achievement and reward pop-ups are read from the task manager and the map, which must have
  // been given them by now.
  guide.popUps = {lists.tomb,
                  lists.costume,
                  lists.ghost,
                  lists.deco,
                  cast.tasks.popUpAchievement,
                  dialogs.booster,
                  dialogs.setting,
                  &cast.map,
                  cast.map.popUpReward};
  guide.dialogs = {dialogs.com, dialogs.offline, dialogs.delivery};
  guide.popUpBox = dialogs.box;
  guide.ghostManager = &cast.ghosts;
  return guide;
}

IntroChain& AddIntroChain(TutorialManager& director, TutorialGuide& guide,
                          const TutorialCast& cast) {
  Node& node = director.GetNode();
  auto& chain = node.Add<IntroChain>();
  chain.director = &director;
  chain.guide = &guide;
  chain.taskManager = &cast.tasks;
  chain.worldBlock = &BuildWorldBlock(node);

  // The tomb's world position is used as a local one, so the two tombs coincide as long as the
  // Tutorial node itself stands at the world's origin.
  Node& site = node.AddChild("Revival", cast.tomb.WorldPosition());
  // Draws the broken tomb, the fish and their effects as one group, on the field's ordinary layer.
  site.Add<SortingGroup>(sorting::kDefault);
  BuildBrokenTomb(chain, site);
  BuildFirstFish(chain, site);
  return chain;
}

EventTutorials& AddEventTutorials(TutorialManager& director, TutorialGuide& guide,
                                  const TutorialCast& cast) {
  auto& events = director.GetNode().Add<EventTutorials>();
  events.director = &director;
  events.guide = &guide;
  events.popUpBooster = cast.dialogs.booster;
  events.popUpGhost = cast.popUps.ghost;
  events.popUpDeco = cast.popUps.deco;
  events.popUpMap = &cast.map;
  return events;
}

}  // namespace

void BuildTutorial(Node& root, Node& canvas, const TutorialCast& cast) {
  NameWidgets(cast);
  Node& node = root.AddChild("Tutorial");
  auto& director = node.Add<TutorialManager>();
  director.tutorialPointerTemplate = BuildHand;
  director.costume = cast.popUps.costumeSection;
  // A little below the tomb's foot, by 0.55 units.
  director.slidingArea = &node.AddChild("SlidingArea", cast.tomb.WorldPosition() + kSweepArea);

  // Both calls below store this guide's address, so it has to be made before them.
  TutorialGuide& guide = AddGuide(node, canvas, cast);
  director.introChain = &AddIntroChain(director, guide, cast);
  director.eventTutorials = &AddEventTutorials(director, guide, cast);
}

}  // namespace scenes
