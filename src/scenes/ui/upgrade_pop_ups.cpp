/*
 * Builds the ghost and deco pop-ups and the quick upgrade button in the HUD, then has the tomb
 * pop-ups built, and returns pointers to them all. Both list pop-ups take the same sheet place and
 * the same kind of row list, and the ghost one puts two lists under a pair of tabs. The HUD must
 * exist already, since its buttons open the pop-ups and its slot takes the quick button.
 */
#include "scenes/ui/upgrade_pop_ups.h"

#include "engine/widgets/layout_group.h"
#include "game/ui/hud/quick_view.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "scenes/sounds.h"
#include "scenes/ui/hud.h"
#include "scenes/ui/tomb_pop_up.h"
#include "scenes/ui/upgrade_rows.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kRowSpacing = 8;
constexpr float kTabsHeight = 84;
constexpr float kQuickPortraitWidth = 88;

// `top` is what it leaves free of the body.
ScrollView& AddRowList(Node& body, float top) {
  return AddScrollList(body, Inset(0, top, 0, 0), {.cell = kRowSize, .spacing = {0, kRowSpacing}});
}

void WireList(game::PopUpList& popUp, ScrollView& list) {
  popUp.scrollRect = &list;
  popUp.content = list.content;
  // The step from one row's top to the next: row n starts n times this below the first. It has to
  // agree with the spacing that AddRowList uses.
  popUp.gap = kRowSize.y + kRowSpacing;
}

game::ColoredButton& AddTab(Node& body, std::string name, float x) {
  // With a width of 224, an x of 112 puts a tab at 0 to 224, and 350 puts it at 238 to 462. It
  // ends 74 below the body's top, 10 above the list.
  auto& tab = AddTabButton(body, std::move(name), {{x, -38}, {224, 72}, anchor::kTopLeft});
  AddBadge(tab);
  return tab;
}

game::PopUpGhost& BuildGhostPopUp(Node& canvas, const Hud& hud) {
  const Dialog dialog =
      BuildDialog(canvas, {.name = "Ghost", .title = "text_ghost_title", .place = SheetPlace()});
  auto& popUp = dialog.Attach<game::PopUpGhost>(hud.ghostButton);
  popUp.normalButton = &AddTab(dialog.body, "Spirits", 112);
  popUp.specialButton = &AddTab(dialog.body, "Special", 350);
  popUp.ghostCounterText = &AddText(dialog.body, {{-78, -36}, {140, 44}, anchor::kTopRight},
                                    {.size = 30, .color = palette::kMuted, .align = Align::Right});

  WireList(popUp, AddRowList(dialog.body, kTabsHeight));
  popUp.ghostViewTemplate = EntityRowTemplate(-10);
  // Takes the same place as the first list, so the two are meant to be shown in turn. WireList has
  // set the pop-up's main list, and this one goes into fields of its own.
  popUp.specialScrollRect = &AddRowList(dialog.body, kTabsHeight);
  popUp.specialContent = popUp.specialScrollRect->content;
  popUp.specialGhostViewTemplate = SpecialGhostRowTemplate();
  return popUp;
}

game::PopUpDeco& BuildDecoPopUp(Node& canvas, const Hud& hud) {
  const Dialog dialog =
      BuildDialog(canvas, {.name = "Deco", .title = "text_deco_title", .place = SheetPlace()});
  auto& popUp = dialog.Attach<game::PopUpDeco>(hud.decoButton);
  WireList(popUp, AddRowList(dialog.body, 0));
  popUp.entityViewTemplate = EntityRowTemplate(6);
  return popUp;
}

game::QuickView& BuildQuickView(Node& slot) {
  // The slot's size is read once, here, so it has to be set before this runs.
  auto& button = AddHoldDownButton(slot, "QuickButton", {.size = slot.size});
  button.activeSfx = Sound("level_up");
  Node& face = button.GetNode();
  // The price's parent holds the label and price lines. Moving it right by 44 and narrowing its
  // cell by 88 frees 88 on the left for the portrait and leaves the right edge where it was.
  Node& lines = *button.priceText->GetNode().Parent();
  lines.position.x = kQuickPortraitWidth / 2;
  lines.Get<GridLayout>()->cell.x -= kQuickPortraitWidth;

  auto& view = face.Add<game::QuickView>();
  view.upgradeBtn = &button;
  // A point without size, 56 from the button's left edge, that carries the icon and the level
  // together.
  Node& portrait = AddBox(face, "Portrait", {{56, 6}, {}, anchor::kLeft});
  view.iconImage = &AddIcon(portrait, "", {});
  view.levelText = &AddText(portrait, {{0, -36}, {96, 30}}, Outlined(20));
  return view;
}

}  // namespace

UpgradePopUps BuildUpgradePopUps(Node& canvas, const Hud& hud) {
  UpgradePopUps popUps;
  popUps.ghost = &BuildGhostPopUp(canvas, hud);
  popUps.deco = &BuildDecoPopUp(canvas, hud);
  popUps.quickView = &BuildQuickView(*hud.quickSlot);
  // Writes straight into the result, filling the tomb, the costume pop-up, the worn tiles and the
  // costume section. The struct can be returned by value because the callbacks set there refer to
  // the pop-up and not to the struct.
  BuildTombPopUps(canvas, hud, popUps);
  return popUps;
}

}  // namespace scenes
