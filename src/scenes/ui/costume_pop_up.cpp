/*
 * Lays out the costume pop-up and gives its widgets to PopUpCostume as pointers. A close-up
 * between two page arrows comes first, with a bonus line and a description below it, then a card
 * with one tile for each part of the set, and the button at the foot. The texts for name, bonus
 * and description are created empty and wait for the component to fill them.
 */
#include "scenes/ui/costume_pop_up.h"

#include "data/tables/data_costume_set.h"
#include "scenes/ui/costume_tile.h"
#include "scenes/ui/kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kWidth = 560;
constexpr float kPartTileSize = 112;
constexpr float kPartTileStep = 128;

// Positions count from the middle of the top edge, so a negative y goes down.
Place FromTop(Vec2 position, Vec2 size) { return {position, size, anchor::kTop}; }

// `side` is -1 for the left and 1 for the right.
game::DefaultButton& AddPageButton(Node& body, std::string name, float side) {
  auto& button = AddButton(body, std::move(name), FromTop({side * 200, -88}, {80, 92}),
                           "ButtonAtlas[btn_yellow_01]");
  // There is one arrow picture for both buttons: a scale of -1 mirrors it for the left one, and 1
  // leaves it as it is.
  AddIcon(button.GetNode(), "IconAtlas[icon_arrow]", {{0, 4}, {32, 40}}).GetNode().scale.x = side;
  return button;
}

void AddCloseUp(Node& body, game::PopUpCostume& popUp) {
  // The box gets no size here, because BuildCostumeTile makes the node 168 pixels square itself.
  popUp.costumeBox = &BuildCostumeTile(AddBox(body, "Costume", FromTop({0, -88}, {})), 168);
  popUp.prevButton = &AddPageButton(body, "Previous", -1);
  popUp.nextButton = &AddPageButton(body, "Next", 1);

  const Place bonus = FromTop({0, -212}, {420, 52});
  AddImage(body, "ButtonAtlas[well]", bonus, palette::kLavender);
  popUp.bonusTypeText = &AddText(body, bonus, {.size = 27});
  popUp.descText = &AddLabel(body, "", FromTop({0, -284}, {kWidth, 72}),
                             {.size = 23, .color = palette::kMuted, .wrap = true});
}

void AddSetCard(Node& body, game::PopUpCostume& popUp) {
  Node& card = AddImage(body, "ButtonAtlas[card]", FromTop({0, -448}, {kWidth, 236})).GetNode();
  popUp.setNameText = &AddLabel(card, "", {{0, 84}, {400, 38}}, {.size = 27});
  for (std::size_t i = 0; i < data::DataCostumeSet::kPartCount; ++i) {
    // Centres the row around 0: three parts, for example, would stand at -128, 0 and 128, with 16
    // pixels between tiles. Dividing by 2.0f makes the whole sum a float, so the unsigned index
    // cannot wrap below zero.
    const float x = (i - (data::DataCostumeSet::kPartCount - 1) / 2.0f) * kPartTileStep;
    auto& tile = BuildCostumeTile(card.AddChild("Part", {x, 2}), kPartTileSize);
    // Only the grid's tiles learn that a prize has been looked at.
    tile.button->badge = nullptr;
    // Tiles are stored from left to right, so an index in setList is also the part's place in the
    // row.
    popUp.setList.push_back(&tile);
  }
  popUp.setBonusText = &AddText(card, {{0, -84}, {400, 34}}, {.size = 25});
  popUp.setCheckImage = &AddIcon(card, "IconAtlas[icon_check]", {{-200, -84}, Vec2{42}}).GetNode();
}

}  // namespace

game::PopUpCostume& BuildCostumePopUp(Node& canvas) {
  const Dialog dialog =
      BuildDialog(canvas, {.name = "Costume", .place = {{0, -110}, {kWidth + 40, 816}}});
  auto& popUp = dialog.Attach<game::PopUpCostume>();
  popUp.nameText = &AddLabel(dialog.panel, "", FromTop({0, -50}, {400, 52}), {.size = 38});
  AddCloseUp(dialog.body, popUp);
  AddSetCard(dialog.body, popUp);
  // Measured from the bottom edge: a centre at 62 and a height of 104 leave 10 pixels below the
  // button.
  popUp.button = &AddColoredButton(dialog.body, "Wear", {{0, 62}, {400, 104}, anchor::kBottom});
  return popUp;
}

}  // namespace scenes
