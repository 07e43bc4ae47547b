/*
 * Makes the interface's building blocks, from a bare rectangle up to a whole dialog. AddBox turns
 * a Place into a child node, AddImage and AddText put a component on such a box, and the icons,
 * labels, buttons, badges, gauges and lists are put together from these. A dialog takes two steps:
 * BuildDialog lays out its hidden nodes, then Wire gives a PopUp its buttons, its closing sound
 * and the ids of its open and close animations.
 */
#include "scenes/ui/kit.h"

#include "engine/assets/atlas.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/layout_group.h"
#include "game/ui/hud/badge_bouncer.h"
#include "game/ui/hud/safe_area.h"
#include "scenes/props.h"
#include "scenes/sounds.h"

namespace scenes {

using namespace engine;

namespace {

// A button's face sits this far above the middle of its frame, on account of the lip.
constexpr float kLip = 4;

// Common base of the game's buttons: T goes on the same node as the image and a plain Button,
// which is added before it. The image and both sounds are defaults; AddFeverButton clears the
// image again and AddTabButton the refusal sound.
template <class T>
T& AddButtonOf(Node& parent, std::string name, Place place, std::string_view face) {
  Image& image = AddImage(parent, face, place);
  Node& node = image.GetNode();
  node.name = std::move(name);
  node.Add<Button>();
  T& button = node.Add<T>();
  button.buttonImage = &image;
  button.activeSfx = Sound("button");
  button.inactiveSfx = Sound("button_refused");
  return button;
}

// The bottom inset is 4 + 8 = 12 against 4 at the top, which Inset turns into an upward shift of
// (12 - 4) / 2 = 4, the same as kLip.
Place OnFace() { return Inset(10, 4, 10, 4 + 2 * kLip); }

template <class T>
T& AddPricedButton(Node& parent, std::string name, Place place) {
  T& button = AddButtonOf<T>(parent, std::move(name), place, "ButtonAtlas[btn_green_01]");
  Node& node = button.GetNode();
  button.SetActiveButtonColor(game::ButtonColor::Green);

  const Vec2 size = node.LocalRect().Size();
  // Room for two lines, each from 28 to 38 high: a button 96 high gives (96 - 22) / 2 = 37, so the
  // label's size is about 28 and the price's about 27.
  const float line = std::clamp((size.y - 22) / 2, 28.0f, 38.0f);
  Node& lines = AddBox(node, "Lines", {{0, kLip}, {size.x, 0}});
  auto& column = lines.Add<GridLayout>();
  column.cell = {size.x - 20, line};
  column.fitsHeight = true;
  button.buttonText = &AddLabel(lines, "", {}, Outlined(line * 0.76f));
  button.priceText = &AddText(lines, {}, Outlined(line * 0.72f));
  button.priceText->SetActive(false);

  button.doneText = &AddLabel(node, "", OnFace(), Outlined(26));
  button.doneText->SetActive(false);
  button.lockObject = &AddIcon(node, "IconAtlas[icon_lock]", {{0, kLip}, {56, 56}}).GetNode();
  button.lockObject->SetActive(false);
  button.activeVfx = &AddEffect(node, "button_sparkle");
  return button;
}

// Both ears use one sprite, mirrored for the right. They reach 54 units above the panel's top edge
// and 6 below it, where BuildDialog then adds the panel's image over them.
void AddEars(Node& panel) {
  AddImage(panel, "ButtonAtlas[panel_ear]", {{85, 24}, {76, 60}, anchor::kTopLeft});
  AddImage(panel, "ButtonAtlas[panel_ear]", {{-85, 24}, {76, 60}, anchor::kTopRight})
      .GetNode()
      .scale.x = -1;
}

Button& AddCloseCross(Node& panel) {
  Node& cross = AddImage(panel, "ButtonAtlas[btn_close]", {{-54, -52}, {72, 72}, anchor::kTopRight})
                    .GetNode();
  cross.name = "Close";
  return cross.Add<Button>();
}

// The fade ends at 0.12 s while the scale runs on to 0.25 s and overshoots 1 a little before it
// settles.
void AddOpenAnimation(const std::string& id, Node& panel, CanvasGroup& group) {
  tween::Sequence(group)
      .Append(tween::Field(group, group.alpha, 0, 1, 0.12f))
      .Join(tween::Field(panel, panel.scale, Vec2{0.9f}, Vec2{1}, 0.25f).Ease(Ease::OutBack))
      .Id(id);
}

void AddCloseAnimation(const std::string& id, Node& panel, CanvasGroup& group) {
  tween::Sequence(group)
      .Append(tween::Field(group, group.alpha, 1, 0, 0.14f))
      .Join(tween::Field(panel, panel.scale, Vec2{1}, Vec2{0.92f}, 0.14f))
      .OnComplete([&panel, &group] {
        // The scale returns to 1 just after the group is switched off, so the jump is not seen.
        // Alpha is left at 0 for the open animation to raise.
        group.SetActive(false);
        panel.scale = Vec2{1};
      })
      .Id(id);
}

}  // namespace

// The anchors span the parent, so size holds the difference from the parent's size. Inset(54, 6,
// 14, 6) gives position (20, 0) and size (-68, -12): in a parent of 194 by 58 that is 126 by 46,
// from x 54 to 180. Negative insets reach outside the parent.
Place Inset(float left, float top, float right, float bottom) {
  return {{(left - right) / 2, (bottom - top) / 2},
          {-left - right, -top - bottom},
          anchor::kBottomLeft,
          anchor::kTopRight};
}

Node& AddBox(Node& parent, std::string name, Place place) {
  Node& node = parent.AddChild(std::move(name), place.position);
  node.size = place.size;
  node.anchorMin = place.anchorMin;
  node.anchorMax = place.anchorMax;
  return node;
}

Node& AddSafeArea(Node& parent, std::string name) {
  Node& node = AddBox(parent, std::move(name), Inset());
  node.Add<game::SafeArea>();
  return node;
}

Image& AddImage(Node& parent, std::string_view address, Place place, Color tint) {
  const Sprite* sprite = address.empty() ? nullptr : &LoadSprite(address);
  Image& image = AddBox(parent, "Image", place).Add<Image>(sprite);
  image.color = tint;
  return image;
}

Image& AddIcon(Node& parent, std::string_view address, Place place) {
  Image& icon = AddImage(parent, address, place);
  icon.keepAspect = true;
  return icon;
}

TextLook Outlined(float size, Align align) {
  // An eighth of the size, but at least 3: 24 gives 3, and 80 gives 10.
  return {.size = size, .color = kWhite, .align = align, .outline = std::max(3.0f, size / 8)};
}

Text& AddText(Node& parent, Place place, TextLook look) {
  Text& text = AddBox(parent, "Text", place).Add<Text>();
  text.color = look.color;
  text.style = {.size = look.size, .align = look.align, .wrap = look.wrap, .outline = look.outline};
  return text;
}

data::LocalizationText& AddLabel(Node& parent, std::string key, Place place, TextLook look) {
  return AddText(parent, place, look).GetNode().Add<data::LocalizationText>(std::move(key));
}

game::DefaultButton& AddButton(Node& parent, std::string name, Place place, std::string_view face) {
  return AddButtonOf<game::DefaultButton>(parent, std::move(name), place, face);
}

game::ColoredButton& AddColoredButton(Node& parent, std::string name, Place place) {
  return AddPricedButton<game::ColoredButton>(parent, std::move(name), place);
}

game::HoldDownButton& AddHoldDownButton(Node& parent, std::string name, Place place) {
  return AddPricedButton<game::HoldDownButton>(parent, std::move(name), place);
}

game::ColoredButton& AddTabButton(Node& parent, std::string name, Place place) {
  auto& tab =
      AddButtonOf<game::ColoredButton>(parent, std::move(name), place, "ButtonAtlas[btn_gray_02]");
  tab.SetActiveButtonColorGhostTap();
  tab.buttonText = &AddLabel(tab.GetNode(), "", OnFace());
  // The selected tab is the unavailable one, and pressing it is no mistake.
  tab.playInactiveSequence = false;
  tab.inactiveSfx = nullptr;
  return tab;
}

game::ToggleButton& AddToggleButton(Node& parent, std::string name, Place place) {
  auto& toggle =
      AddButtonOf<game::ToggleButton>(parent, std::move(name), place, "ButtonAtlas[btn_green_01]");
  toggle.buttonText = &AddLabel(toggle.GetNode(), "", OnFace(), Outlined(28));
  return toggle;
}

game::FeverButton& AddFeverButton(Node& parent, std::string name, Place place) {
  auto& button = AddButtonOf<game::FeverButton>(parent, std::move(name), place,
                                                "ButtonAtlas[btn_round_yellow]");
  Node& node = button.GetNode();
  // The countdown's shade already says that it is unavailable; a faded face under it turns to mud.
  button.buttonImage = nullptr;
  AddIcon(node, "IconAtlas[icon_bolt]", {{0, 6}, {64, 64}});
  button.dimmedImage = &AddImage(node, "ButtonAtlas[disc]", Inset(3), Color::Rgb(0x5b3fb0, 0.72f));
  button.dimmedImage->fill = ImageFill::Radial;
  // Name and countdown share this strip and neither is hidden here, so the code that drives the
  // button has to show one at a time.
  const Place caption{{0, 2}, {120, 34}, anchor::kBottom};
  button.boosterText = &AddLabel(node, "text_hud_booster", caption, Outlined(24)).GetNode();
  button.feverTimeText = &AddText(node, caption, Outlined(24));
  button.activeVfx = &AddEffect(node, "button_sparkle");
  return button;
}

Node& AddBadge(Node& parent) {
  Node& badge =
      AddImage(parent, "IconAtlas[badge]", {{-8, -7}, {32, 32}, anchor::kTopRight}).GetNode();
  badge.name = "Badge";
  badge.Add<game::BadgeBouncer>();
  badge.SetActive(false);
  return badge;
}

Node& AddBadge(game::DefaultButton& button) {
  button.badge = &AddBadge(button.GetNode());
  return *button.badge;
}

Image& AddGauge(Node& parent, Place place, Color tint) {
  Node& trough = AddImage(parent, "ButtonAtlas[gauge_frame]", place).GetNode();
  Image& fill = AddImage(trough, "ButtonAtlas[gauge_fill]", Inset(4), tint);
  fill.fill = ImageFill::Horizontal;
  fill.fillAmount = 0;
  return fill;
}

ScrollView& AddScrollList(Node& parent, Place place, ListLook look) {
  Node& viewport = AddBox(parent, "List", place);
  viewport.Add<Clip>();
  Node& content =
      AddBox(viewport, "Content", {{0, 0}, {0, 0}, anchor::kTopLeft, anchor::kTopRight});
  // With the pivot at the top, the height that the grid fits to its rows grows downwards, and the
  // first row stays at the top of the viewport.
  content.pivot = anchor::kTop;
  auto& grid = content.Add<GridLayout>();
  grid.cell = look.cell;
  grid.spacing = look.spacing;
  grid.columns = look.columns;
  grid.padding = look.padding;
  grid.fitsHeight = true;
  auto& view = viewport.Add<ScrollView>();
  view.content = &content;
  return view;
}

// Stretched in height, fixed in width at 672. In a safe area 1280 high the sheet is 1280 - 250 =
// 1030 high and centred 101 below the middle, so it runs from 24 above the bottom to 226 below the
// top.
Place SheetPlace() {
  constexpr float kAbove = 226;
  constexpr float kBelow = 24;
  return {{0, (kBelow - kAbove) / 2}, {672, -kAbove - kBelow}, anchor::kBottom, anchor::kTop};
}

void Dialog::Wire(game::PopUp& popUp, game::DefaultButton* openButton) const {
  popUp.openButton = openButton;
  // The dimmer has a Button in any dialog, but it is wired to close just the dismissible ones,
  // together with the cross.
  if (closeButton) popUp.closeButtons = {closeButton, &dimmer};
  popUp.closeSfx = Sound("popup_close");
  // The ids come from the root's name, for example AchievementsOpen, so two dialogs with the same
  // name would share them.
  popUp.openAnimationId = root.name + "Open";
  popUp.closeAnimationId = root.name + "Close";
  AddOpenAnimation(popUp.openAnimationId, panel, *root.Get<CanvasGroup>());
  AddCloseAnimation(popUp.closeAnimationId, panel, *root.Get<CanvasGroup>());
}

Dialog BuildDialog(Node& canvas, const DialogLook& look) {
  Node& root = AddBox(canvas, look.name, Inset());
  root.Add<SortingGroup>(look.sortingLayer);
  root.Add<CanvasGroup>();
  root.SetActive(false);

  // A child of the root, not of the safe area, and 8 units larger on each side, so the dimming
  // reaches past the root's edges.
  Node& dimmer =
      AddImage(root, "ButtonAtlas[white]", Inset(-8), palette::kNight.WithAlpha(look.dimAlpha))
          .GetNode();
  dimmer.name = "Dimmer";

  Node& panel = AddBox(AddSafeArea(root, "SafeArea"), "Panel", look.place);
  AddEars(panel);
  // Takes the presses that land on the panel; otherwise they would fall through to the dimmer,
  // which closes a dismissible dialog.
  AddImage(panel, "ButtonAtlas[panel]", Inset()).raycastTarget = true;

  const bool hasTitle = !look.title.empty();
  const float top = hasTitle || look.isDismissible ? Dialog::kHeaderHeight : Dialog::kMargin;
  // The title leaves 100 units free at each end, and the cross covers 18 to 90 from the right
  // edge, so the two stay 10 apart.
  const Place titlePlace{{0, -52}, {-200, 56}, anchor::kTopLeft, anchor::kTopRight};
  // Braced initializers run in the order written, so the body comes before the cross and the title
  // among the panel's children.
  return {
      .root = root,
      .panel = panel,
      .body = AddBox(panel, "Body", Inset(Dialog::kMargin, top, Dialog::kMargin, Dialog::kMargin)),
      .dimmer = dimmer.Add<Button>(),
      .closeButton = look.isDismissible ? &AddCloseCross(panel) : nullptr,
      .title = hasTitle ? &AddLabel(panel, look.title, titlePlace, {.size = 38}) : nullptr,
  };
}

}  // namespace scenes
