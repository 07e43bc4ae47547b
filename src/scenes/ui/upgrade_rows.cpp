/*
 * Builds the list rows for upgradable entities and for special ghosts. Each template is a function
 * run on a row node: it adds the view component, lays down the shared card, then hangs widgets on
 * the row and stores pointers to them in the view. Names and descriptions start empty, to be
 * filled through those pointers. The text helpers share one column, so both kinds of row line up.
 */
#include "scenes/ui/upgrade_rows.h"

#include "scenes/props.h"
#include "scenes/sounds.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kLockedCard = Color::Rgb(0xe9e3f1);
constexpr float kTextLeft = 148;
constexpr float kTextWidth = 286;

struct Card {
  Node& lockShade;
  Node& portrait;
};

Card AddCard(Node& row) {
  AddImage(row, "ButtonAtlas[card]", Inset());
  Node& lockShade = AddImage(row, "ButtonAtlas[well]", Inset(4), kLockedCard).GetNode();
  const Place portrait{{74, 0}, {124, 120}, anchor::kLeft};
  return {lockShade, AddImage(row, "ButtonAtlas[well]", portrait, palette::kLavender).GetNode()};
}

// In the column between the portrait and the button.
Place Line(float y, float height) {
  // A place is given by its centre, hence the half width: 148 + 286 / 2 = 291, which spans 148 to
  // 434. In a row 632 wide the button starts at 632 - 102 - 176 / 2 = 442, just clear of the text.
  return {{kTextLeft + kTextWidth / 2, y}, {kTextWidth, height}, anchor::kLeft};
}

data::LocalizationText& AddName(Node& row, float y) {
  return AddLabel(row, "", Line(y, 38), {.size = 29, .align = Align::Left});
}

data::LocalizationText& AddDescription(Node& row, Place place) {
  return AddLabel(row, "", place,
                  {.size = 20, .color = palette::kMuted, .align = Align::Left, .wrap = true});
}

}  // namespace

Template<game::EntityView> EntityRowTemplate(float portraitY) {
  // Captured by value, because the template runs after this call has returned.
  return [portraitY](Node& row) {
    auto& view = row.Add<game::EntityView>();
    const Card card = AddCard(row);
    view.lockObject = &card.lockShade;
    // The offset sits on a node of its own, so it shifts the picture but not the gauge or the
    // level text.
    view.iconImage = &AddIcon(card.portrait.AddChild("Figure", {0, portraitY}), "", {});

    view.levelGauge = &AddGauge(card.portrait, {{0, -42}, {118, 28}}, kWhite);
    view.levelGaugeBox = view.levelGauge->GetNode().Parent();
    view.levelText =
        &AddText(card.portrait.AddChild("Level", {0, -57}), {.size = {118, 30}}, Outlined(20));

    view.nameText = &AddName(row, 40);
    view.amountText = &AddText(row, Line(2, 36), {.size = 26, .align = Align::Left});
    view.descText = &AddDescription(row, Line(-33, 56));
    view.upgradeBtn = &AddHoldDownButton(row, "Upgrade", kRowButtonPlace);

    view.unlockSfx = Sound("unlock");
    view.upgradeBtn->activeSfx = Sound("level_up");
    view.levelUpParticle = &AddEffect(card.portrait, "row_level_up");
    view.upgradeParticle = &AddEffect(card.portrait, "row_upgrade");
  };
}

Template<game::SpecialGhostView> SpecialGhostRowTemplate() {
  return [](Node& row) {
    auto& view = row.Add<game::SpecialGhostView>();
    const Card card = AddCard(row);
    view.lockObject = &card.lockShade;
    view.iconImage = &AddIcon(card.portrait, "", {.size = Vec2{120}});
    view.nameText = &AddName(row, 34);
    // With no amount line in this row, the description gets a height of 76 instead of 56.
    view.descText = &AddDescription(row, Line(-22, 76));
    view.button = &AddColoredButton(row, "Invite", kRowButtonPlace);
    AddBadge(*view.button);
    view.unlockSfx = Sound("unlock");
  };
}

}  // namespace scenes
