/*
 * Puts the title screen together in a single step. The picture is made of rigs at fixed places in
 * world units, while the gauge and the percentage lie on the canvas in pixels. TitleManager gets
 * pointers to these two and so can show progress.
 */
#include "scenes/title_scene.h"

#include "engine/widgets/image.h"
#include "game/title_manager.h"
#include "scenes/field/scenery.h"
#include "scenes/field/tomb.h"
#include "scenes/props.h"
#include "scenes/ui/kit.h"
#include "scenes/view.h"

namespace scenes {

using namespace engine;

namespace {

// All cats share one rig and differ only in skin, place and tilt.
void AddCat(Node& parent, const char* skin, Vec2 position, float degrees) {
  Rig& cat = AddRig(parent, "cat_graveyard", position);
  cat.SetSkin(skin);
  cat.GetNode().rotation = degrees;
}

void BuildPicture(Node& picture) {
  BuildBackdrop(picture, 1);
  AddRig(picture, "deco_5", {2.35f, -2.85f});
  AddRig(picture, "tomb", kTombFoot);
  AddRig(picture, "deco_1", {-1.75f, -3.55f});
  AddRig(picture, "deco_3", {1.7f, -3.5f});
  // Placed relative to the tomb's foot, so the fish follows if kTombFoot is changed.
  AddRig(picture, "fish", kTombFoot + kFishOverTomb);
  AddCat(picture, "marmalade", {-2.2f, 0.7f}, -8);
  AddCat(picture, "patches", {-0.5f, 2.1f}, -3);
  AddCat(picture, "luna", {2.15f, 0.75f}, 8);
  AddRig(picture, "logo", {0, 4.5f});
}

void BuildTitle(Node& root) {
  Node& canvas = *BuildView(root).canvas;
  BuildPicture(root.AddChild("Picture"));

  auto& title = root.AddChild("TitleManager").Add<game::TitleManager>();
  title.gaugeImage = &AddGauge(canvas, {{0, -470}, {440, 36}}, palette::kGold);
  title.text = &AddText(canvas, {{0, -520}, {240, 44}}, Outlined(30));
  // With its leading space this is five characters long, the same as 10.0%.
  title.text->SetText(" 0.0%");
}

}  // namespace

SceneSteps TitleScene() { return {BuildTitle}; }

}  // namespace scenes
