/*
 * Turns a node into a costume tile: a button that carries the costume's picture with veils, marks
 * and a part icon over it, all linked to the CostumeBox. The pictures are laid out for one fixed
 * size and scaled together to the size asked for. Veils and check mark start hidden, so a new tile
 * shows none of its states until they are switched on.
 */
#include "scenes/ui/costume_tile.h"

#include "engine/widgets/canvas_group.h"
#include "scenes/props.h"
#include "scenes/ui/kit.h"

namespace scenes {

using namespace engine;

namespace {

// Every measure below is for a tile of this size.
constexpr float kDrawnSize = 120;

constexpr auto kLockedVeil = Color::Rgb(0xb7abd9, 0.62f);

Node& AddVeil(Node& face, Color tint) {
  Node& veil = AddImage(face, "ButtonAtlas[well]", Inset(6), tint).GetNode();
  veil.SetActive(false);
  return veil;
}

}  // namespace

game::CostumeBox& BuildCostumeTile(Node& node, float size) {
  node.size = Vec2{size};
  auto& tile = node.Add<game::CostumeBox>();
  tile.touchGroup = &node.Add<CanvasGroup>();
  // The group covers the button too, so the tile takes no taps until this is turned on.
  tile.touchGroup->blocksRaycasts = false;

  // The pictures are on the button, so that they bounce and light up with it.
  tile.button = &AddButton(node, "Tile", Inset(), "IconAtlas[ui_box_info01]");
  tile.boxImage = tile.button->buttonImage;
  Node& face = AddBox(tile.button->GetNode(), "Pictures", {.size = Vec2{kDrawnSize}});
  // Scales all the pictures at once: 168 pixels gives a factor of 1.4, and 112 about 0.93.
  face.scale = Vec2{size / kDrawnSize};

  tile.costumeImage = &AddIcon(face, "", {.size = Vec2{96}});
  tile.unacquiredObject = &AddVeil(face, palette::kCream.WithAlpha(0.3f));
  AddIcon(*tile.unacquiredObject, "IconAtlas[icon_bell]",
          {{-20, 20}, Vec2{38}, anchor::kBottomRight});
  tile.lockOverlay = &AddVeil(face, kLockedVeil);
  AddIcon(*tile.lockOverlay, "IconAtlas[icon_lock]", {{-20, 22}, Vec2{42}, anchor::kBottomRight});
  tile.equipObject = &AddIcon(face, "IconAtlas[icon_check]", {.size = Vec2{60}}).GetNode();
  tile.equipObject->SetActive(false);
  tile.partIcon = &AddIcon(face, "", {{22, -22}, Vec2{28}, anchor::kTopLeft});

  AddBadge(*tile.button);
  // On the node itself and not among the pictures, so it neither shrinks with them nor bounces
  // with the button.
  tile.equipVfx = &AddEffect(node, "equip");
  return tile;
}

}  // namespace scenes
