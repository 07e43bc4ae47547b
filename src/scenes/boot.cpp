/*
 * Registers the sorting layers, the inline icons and both scenes. The title is loaded last, so
 * that its name is already defined.
 */
#include "scenes/boot.h"

#include "engine/assets/atlas.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "game/title_manager.h"
#include "scenes/game_scene.h"
#include "scenes/layers.h"
#include "scenes/title_scene.h"

namespace scenes {

using namespace engine;

namespace {

constexpr char kTitleScene[] = "Scenes/TitleScene";

// In the order of common::IconType.
std::vector<const Sprite*> InlineIcons() {
  std::vector<const Sprite*> icons;
  // Gives the names inline_0 to inline_5. Each character is one whole index, so this way of
  // counting ends at 9.
  for (const char index : std::string_view("012345")) {
    icons.push_back(&LoadSprite(std::string("IconAtlas[inline_") + index + "]"));
  }
  return icons;
}

}  // namespace

void Boot() {
  SetSortingLayers(sorting::BackToFront());
  SetInlineSprites(InlineIcons());

  Stage& stage = Stage::Current();
  stage.DefineScene(kTitleScene, TitleScene);
  stage.DefineScene(game::kGameScene, GameScene);
  stage.LoadScene(kTitleScene);
}

}  // namespace scenes
