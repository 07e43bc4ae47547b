/*
 * Builds the super fever's stage, made of lights, mirror ball, confetti and a halo round the tomb,
 * and connects it to the ComboFeverManager. The manager also gets the tomb, the sounds and the HUD
 * parts it works with. Those parts are read during the call, so the HUD and the dialogs must be
 * built first.
 */
#include "scenes/field/fever.h"

#include "engine/animation/animator.h"
#include "game/field/deco/mirror_ball.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "scenes/field/order.h"
#include "scenes/layers.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/dialogs.h"
#include "scenes/ui/hud.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 kBallPosition{0, 3.4f};

MirrorBall& BuildMirrorBall(Node& parent) {
  // Order 3 puts the lights in front of the rear decorations at 2. The halo needs a group of its
  // own because it goes behind them, at 1.
  Node& node = AddGroup(parent, "MirrorBall", sorting::kBackdrop, order::kFeverLights);
  auto& ball = node.Add<MirrorBall>();
  // The lights are added first, so the ball comes in front of them. Their animators go into the
  // list in the same order.
  for (const char* rig : {"fever_lights", "mirror_ball"}) {
    ball.anim.push_back(AddRig(node, rig, kBallPosition).GetNode().Get<Animator>());
  }
  AddRunningEffect(node, "fever_confetti", {0, 6.6f});

  // Close round the tomb and behind the decorations, so that its calm blue dulls nothing.
  ball.backgorund = &AddSprite(AddGroup(parent, "Halo", sorting::kBackdrop, order::kHalo),
                               "World[light_cool]", {0, -1.7f});
  ball.backgorund->GetNode().scale = Vec2{3};
  ball.backgorund->color = MirrorBall::kCalmColor;
  ball.feverColor = Color::Rgb(0xff9ad5);
  return ball;
}

}  // namespace

ComboFeverManager& BuildFever(Node& field, TombManager& tomb, const Hud& hud,
                              const Dialogs& dialogs) {
  Node& node = field.AddChild("Fever");
  auto& manager = node.Add<ComboFeverManager>();
  manager.tombManager = &tomb;
  manager.popUpBooster = dialogs.booster;
  manager.mirrorBall = &BuildMirrorBall(node);
  manager.mainBGM = Sound("music_calm");
  manager.boosterBGM = Sound("music_fever");
  manager.boosterStartSfx = Sound("fever_start");
  manager.comboStartSfx = Sound("combo");
  manager.tombGauge = hud.tombGauge;
  manager.feverButton = hud.feverButton;
  manager.comboText = hud.comboText;
  manager.comboReveal = hud.comboReveal;
  return manager;
}

}  // namespace scenes
