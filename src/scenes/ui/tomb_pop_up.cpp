/*
 * Builds the tomb pop-up as bands from the top of its body: a showcase with the tomb and its fish,
 * a card for the level and its upgrade, and the wardrobe below. The wardrobe exists twice, as a
 * locked shelf and as a section that lies over it, and that section also carries the worn costumes
 * shown in the showcase. The pointers go partly into the pop-up and partly into the set shared
 * with the other upgrade pop-ups. Two HUD buttons lead here, and the costume pop-up is built last.
 */
#include "scenes/ui/tomb_pop_up.h"

#include "engine/widgets/clip.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/costume_pop_up.h"
#include "scenes/ui/costume_tile.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/upgrade_rows.h"

namespace scenes {

using namespace engine;
using common::PartType;

namespace {

constexpr Color kShowcaseSky = Color::Rgb(0x4d418c);
constexpr Color kShelf = Color::Rgb(0xf3e5ca);
constexpr float kShowcaseHeight = 264;
constexpr float kSpacing = 12;
constexpr float kLevelCardTop = kShowcaseHeight + kSpacing;
constexpr float kWardrobeTop = kLevelCardTop + kRowSize.y + kSpacing;
constexpr float kWornTileSize = 104;
constexpr float kGridTileSize = 132;

// A band across the body, measured from its top.
Place Band(float top, float height) {
  // A place holds its middle, and y points up, so the top and half the height are both taken off.
  // The showcase, 264 high from 0, gets a y of -132.
  return {{0, -top - height / 2}, {kRowSize.x, height}, anchor::kTop};
}

void AddShowcase(Node& body, game::PopUpTomb& popUp) {
  Node& sky = AddImage(body, "ButtonAtlas[well]", Band(0, kShowcaseHeight), kShowcaseSky).GetNode();
  // Cuts off the glow, which is 400 high in a sky of 264.
  sky.Add<Clip>();
  AddImage(sky, "Fx[glow]", {{0, -10}, {460, 400}}, palette::kLavender.WithAlpha(0.55f));
  for (const Vec2 at : {Vec2{-150, 92}, {-118, 30}, {-164, -44}, {112, 100}, {160, 48}}) {
    AddImage(sky, "Fx[sparkle]", {at, Vec2{22}}, palette::kCream.WithAlpha(0.8f));
  }

  Node& figures = sky.AddChild("Figures", {0, -120});
  // Scales both rigs and the distance between them: the fish, 385 above the tomb, ends up about
  // 219 above it.
  figures.scale = Vec2{0.57f};
  popUp.tombGraphic = &AddRig(figures, "tomb");
  popUp.fishGraphic = &AddRig(figures, "fish", {0, 385});
}

void AddLevelCard(Node& body, game::PopUpTomb& popUp) {
  Node& card = AddImage(body, "ButtonAtlas[card]", Band(kLevelCardTop, kRowSize.y)).GetNode();
  // Takes the left edge in place of the middle, so that texts and icons can be lined up: 24 with a
  // width of 400 becomes an x of 224 from the card's left.
  const auto at = [](float left, float y, Vec2 size) {
    return Place{{left + size.x / 2, y}, size, anchor::kLeft};
  };
  AddLabel(card, "text_bonus_fish_per_touch", at(24, 44, {400, 30}),
           {.size = 22, .color = palette::kMuted, .align = Align::Left});
  AddIcon(card, "IconAtlas[icon_fish]", at(22, 6, Vec2{46}));
  popUp.amountText = &AddText(card, at(76, 6, {176, 42}), {.size = 34, .align = Align::Left});
  popUp.increaseText = &AddText(card, at(258, 5, {170, 36}), {.size = 26, .align = Align::Right});

  // Used for the gauge and again for the level, which is written over the bar.
  const Place gauge = at(22, -40, {408, 32});
  popUp.levelGauge = &AddGauge(card, gauge, game::UIManager::FishColor());
  popUp.levelText = &AddText(card, gauge, Outlined(22));

  popUp.upgradeBtn = &AddHoldDownButton(card, "Upgrade", kRowButtonPlace);
  popUp.upgradeBtn->activeSfx = Sound("level_up");
}

// An empty slot shows which part goes there.
game::CostumeBox* AddWornSlot(Node& section, PartType part, Vec2 position) {
  // The position is given from the middle of the showcase, but the section spans the whole body,
  // so half the showcase's height is taken off. A y of 60 becomes -72 from the top, and the tile
  // of 104 then spans 20 to 124 below it.
  const Place place{position - Vec2{0, kShowcaseHeight / 2}, Vec2{kWornTileSize}, anchor::kTop};
  Node& slot = AddImage(section, "ButtonAtlas[well]", place, kWhite.WithAlpha(0.16f)).GetNode();
  Image& symbol = AddIcon(slot, "", {.size = Vec2{44}});
  symbol.sprite = game::CostumeBox::PartSymbol(part);
  symbol.color.a = 0.55f;
  // The tile is exactly as large as the slot and comes after the symbol, so a worn costume hides
  // it.
  return &BuildCostumeTile(slot.AddChild("Worn"), kWornTileSize);
}

// Covered by the wardrobe once that is there.
void AddClosedWardrobe(Node& body) {
  Node& shelf = AddImage(body, "ButtonAtlas[well]", Inset(0, kWardrobeTop, 0, 0), kShelf).GetNode();
  AddIcon(shelf, "IconAtlas[icon_lock]", {{0, 44}, Vec2{72}});
  AddLabel(shelf, "text_costume_closed", {{0, -40}, {540, 76}},
           {.size = 24, .color = palette::kMuted, .wrap = true});
}

void AddWardrobe(Node& body, UpgradePopUps& popUps) {
  // One box for the worn slots and the shelf, so that showing or hiding this single node does it
  // for both. It has to follow the closed shelf to cover it.
  Node& section = AddBox(body, "Costumes", Inset());
  popUps.costumeSection = &section;
  popUps.wornTiles = {{PartType::Hat, AddWornSlot(section, PartType::Hat, {-246, 60})},
                      {PartType::Clothes, AddWornSlot(section, PartType::Clothes, {-246, -60})},
                      {PartType::Equipment, AddWornSlot(section, PartType::Equipment, {246, -60})},
                      {PartType::Fish, AddWornSlot(section, PartType::Fish, {246, 60})}};

  Node& shelf =
      AddImage(section, "ButtonAtlas[well]", Inset(0, kWardrobeTop, 0, 0), kShelf).GetNode();
  AddLabel(shelf, "text_costume_title", {{0, -28}, {560, 38}, anchor::kTop}, {.size = 26});
  // Four to a row, so that each row is a set.
  const ListLook grid{
      .cell = Vec2{kGridTileSize}, .spacing = {18, 16}, .columns = 4, .padding = 14};
  popUps.tomb->content = AddScrollList(shelf, Inset(0, 46, 0, 4), grid).content;
  popUps.tomb->costumeBoxTemplate = [](Node& tile) { BuildCostumeTile(tile, kGridTileSize); };
}

void BindShopButton(game::DefaultButton& shopButton, game::PopUpTomb& popUp) {
  // Buttons start unavailable. Attach is given the tomb button alone, so this one is switched on
  // and wired by hand.
  shopButton.SetInteractive(true);
  shopButton.SetOnClick([&popUp] {
    // Opens first and then moves on to the costume, so the second call finds the pop-up open.
    popUp.Open();
    popUp.ShowFirstCostume();
  });
}

}  // namespace

void BuildTombPopUps(Node& canvas, const Hud& hud, UpgradePopUps& popUps) {
  const Dialog dialog =
      BuildDialog(canvas, {.name = "Tomb", .title = "tomb", .place = SheetPlace()});
  auto& popUp = dialog.Attach<game::PopUpTomb>(hud.tombButton);
  // Must be set before AddWardrobe, which reaches the pop-up through this pointer.
  popUps.tomb = &popUp;
  AddShowcase(dialog.body, popUp);
  AddLevelCard(dialog.body, popUp);
  AddClosedWardrobe(dialog.body);
  AddWardrobe(dialog.body, popUps);
  BindShopButton(*hud.shopButton, popUp);
  // The same costume pop-up goes to both holders. It is added to the canvas after the tomb's
  // dialog, over which it opens.
  popUps.costume = popUp.popUpCostume = &BuildCostumePopUp(canvas);
}

}  // namespace scenes
