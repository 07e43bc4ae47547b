/*
 * Builds the heads-up display on the canvas and returns a Hud of pointers to its parts for other
 * builders to wire up. BuildHud makes the managers first, then the top bar, the bottom bar and the
 * notices, and the helpers fill in fields of the same Hud as they go. The order matters, because
 * later steps read what earlier ones stored: currencies go into currencyManager, counters hang
 * from topBox, and costumeIconPos points at the tomb button.
 */
#include "scenes/ui/hud.h"

#include "engine/assets/atlas.h"
#include "engine/render/sorting_group.h"
#include "game/currency/currency.h"
#include "game/currency/currency_ui.h"
#include "game/ui/hud/callout.h"
#include "scenes/props.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/notices.h"

namespace scenes {

using namespace engine;

using common::CurrencyType;

namespace {

// The booster and the combo gauge are placed from this height, at 152 + 78 = 230 and 152 + 38 =
// 190, so they move along with the bar.
constexpr float kBarHeight = 152;

// Puts the view and the currency on the icon's parent, so the icon has to be a direct child of its
// pill or chip. Currencies are listed in the order of the calls: Fish, Heart, Bell, then Ticket.
void AddCurrency(Hud& hud, CurrencyType type, Image& icon, Text& text) {
  Node& counter = *icon.GetNode().Parent();
  auto& view = counter.Add<game::CurrencyUI>();
  view.iconRectTransform = &icon.GetNode();
  view.currencyText = &text;
  auto& currency = counter.Add<game::Currency>();
  currency.type = type;
  currency.currencyUI = &view;
  hud.currencyManager->currencies.push_back(&currency);
}

Node& AddPill(Node& parent, std::string name, Place place) {
  Node& pill = AddImage(parent, "ButtonAtlas[pill]", place).GetNode();
  pill.name = std::move(name);
  return pill;
}

void AddSideCounter(Hud& hud, CurrencyType type, std::string_view icon, float x) {
  Node& pill = AddPill(*hud.topBox, std::string(Name(type)), {{x, -54}, {194, 58}, anchor::kTop});
  AddCurrency(hud, type, AddIcon(pill, icon, {{24, 1}, {62, 62}, anchor::kLeft}),
              AddText(pill, Inset(54, 6, 14, 6), {.size = 28}));
}

void AddFishCounter(Hud& hud) {
  Node& pill = AddPill(*hud.topBox, "Fish", {{0, -68}, {276, 98}, anchor::kTop});
  AddCurrency(hud, CurrencyType::Fish,
              AddIcon(pill, "IconAtlas[icon_fish]", {{48, 10}, {64, 64}, anchor::kLeft}),
              AddText(pill, Inset(88, 12, 16, 36), {.size = 40}));
  constexpr auto kRate = Color::Rgb(0x2a86a6);
  // Number and unit meet in the middle: the right-aligned rate ends at x 38 and the left-aligned
  // label starts at 44, so a longer rate grows to the left.
  hud.fishPerSecText =
      &AddText(pill, {{-32, -26}, {140, 28}}, {.size = 22, .color = kRate, .align = Align::Right});
  AddLabel(pill, "text_hud_per_second", {{74, -26}, {60, 28}},
           {.size = 22, .color = kRate, .align = Align::Left});
  hud.uiManager->topCenterBox = &pill;
}

void AddCounters(Hud& hud, Node& topBar) {
  // Above every dimmer, so that a price can be weighed against the purse.
  Node& raised = AddBox(topBar, "Counters", Inset());
  raised.Add<SortingGroup>(sorting::kDialog, 1);
  hud.topBox = &AddBox(raised, "TopBox", {{0, -60}, {720, 120}, anchor::kTop});
  AddFishCounter(hud);
  // The two offsets differ because the icon sticks out 7 units to the left of its pill (24 - 31).
  // Counting it, Heart spans -349 to -148 and Bell 147 to 348, which leaves nearly equal gaps
  // beside the Fish pill's -138 to 138.
  AddSideCounter(hud, CurrencyType::Heart, "IconAtlas[icon_heart]", -245);
  AddSideCounter(hud, CurrencyType::Bell, "IconAtlas[icon_bell]", 251);
}

// In a row, because a column would hide the cats that fly down the left edge.
game::DefaultButton& AddTopButton(Node& topBar, std::string name, std::string_view icon,
                                  int place) {
  // Buttons are 76 wide and 86 apart, so 10 units lie between them; places 0 to 3 give x 52, 138,
  // 224 and 310.
  const Vec2 position{52 + 86 * place, -166};
  auto& button = AddButton(topBar, std::move(name), {position, {76, 78}, anchor::kTopLeft});
  AddIcon(button.GetNode(), icon, {{0, 4}, {56, 56}});
  AddBadge(button);
  return button;
}

Node& BuildTopBar(Hud& hud, Node& canvas) {
  Node& bar = AddSafeArea(canvas, "TopBar");
  AddCounters(hud, bar);
  hud.settingButton = &AddTopButton(bar, "SettingButton", "IconAtlas[icon_settings]", 0);
  hud.achievementButton = &AddTopButton(bar, "AchievementButton", "IconAtlas[icon_trophy]", 1);
  hud.mapButton = &AddTopButton(bar, "MapButton", "IconAtlas[icon_map]", 2);
  hud.shopButton = &AddTopButton(bar, "ShopButton", "IconAtlas[icon_shop]", 3);
  hud.questSlot = &AddBox(bar, "QuestSlot", {{0, -126}, {0, 0}, anchor::kTopRight});
  return bar;
}

Image& AddGaugeBar(Node& frame, std::string_view address) {
  Image& bar = AddImage(frame, address, Inset(4));
  bar.fill = ImageFill::Horizontal;
  bar.fillAmount = 0;
  return bar;
}

void AddGaugeTip(game::TombGauge& gauge, Node& root) {
  Node& tip = AddBox(root, "Tip", {{4, 0}, {272, 26}, anchor::kLeft});
  // With the pivot at the left, a change of width moves just the right edge, and End rides on that
  // edge with its effects. The full 272 is the frame's 280 less the bars' inset of 4 on each side.
  tip.pivot = anchor::kLeft;
  Node& end = AddBox(tip, "End", {.anchorMin = anchor::kRight});
  gauge.tipRectTransform = &tip;
  gauge.chargeVfx = &AddEffect(end, "gauge_charge");
  gauge.decreaseVfx = &AddRunningEffect(end, "gauge_drain").GetNode();
}

// In the sky, where the golden shower does not bury it.
void AddComboCallout(Hud& hud, Node& bar) {
  hud.comboText = &AddText(bar, {{0, 230}, {440, 110}}, Outlined(80));
  hud.comboText->color = palette::kGold;
  Node& node = hud.comboText->GetNode();
  node.rotation = 4;
  hud.comboReveal = &node.Add<Typewriter>();
  // Shares its text and typewriter with the Hud, so the callout and the Hud's users act on the
  // same node.
  auto& callout = node.Add<game::Callout>();
  callout.text = hud.comboText;
  callout.typewriter = hud.comboReveal;
}

void AddComboGauge(Hud& hud, Node& bottomBar) {
  Node& root = AddBox(bottomBar, "ComboGauge", {{0, kBarHeight + 38}, {280, 34}, anchor::kBottom});
  auto& gauge = root.Add<game::TombGauge>();
  gauge.outlineGlowVfx = &AddImage(root, "ButtonAtlas[gauge_glow]", {.size = {320, 72}}).GetNode();
  AddImage(root, "ButtonAtlas[gauge_frame]", Inset());
  gauge.fillImage = &AddGaugeBar(root, "ButtonAtlas[gauge_combo]");
  gauge.flowImage = &AddGaugeBar(root, "ButtonAtlas[gauge_flow]");
  gauge.noramlBar = gauge.fillImage->sprite;
  gauge.feverBar = &LoadSprite("ButtonAtlas[gauge_fever]");
  AddGaugeTip(gauge, root);
  gauge.counterText = &AddText(root, Inset(), Outlined(22));
  gauge.fullChargeVfx = &AddEffect(root, "gauge_full");
  hud.tombGauge = &gauge;
}

void AddBooster(Hud& hud, Node& bottomBar) {
  hud.feverButton = &AddFeverButton(bottomBar, "BoosterButton",
                                    {{-68, kBarHeight + 78}, {104, 104}, anchor::kBottomRight});
  // The chip is the icon's parent, so it becomes the ticket counter's node, and the button itself
  // does not.
  Node& chip = AddImage(hud.feverButton->GetNode(), "ButtonAtlas[gauge_frame]",
                        {{6, 4}, {72, 32}, anchor::kTop})
                   .GetNode();
  AddCurrency(hud, CurrencyType::Ticket,
              AddIcon(chip, "IconAtlas[icon_ticket_01]", {{4, 1}, {44, 44}, anchor::kLeft}),
              AddText(chip, Inset(26, 2, 8, 2), {.size = 22, .color = kWhite}));
}

game::DefaultButton& AddListButton(Node& box, std::string name, std::string_view icon,
                                   std::string label, float x) {
  // Callers give x from the bar's centre: -282, -142 and -2 leave 12 units between the 128-wide
  // buttons, and with the quick slot at 217 the row runs evenly from -346 to 346.
  auto& button = AddButton(box, std::move(name), {{x, -2}, {128, 116}});
  AddIcon(button.GetNode(), icon, {{0, 16}, {74, 74}});
  AddLabel(button.GetNode(), std::move(label), {{0, -30}, {112, 28}}, {.size = 22});
  AddBadge(button);
  return button;
}

Text& AddCatCounter(Node& ghostButton) {
  Node& chip = AddImage(ghostButton, "ButtonAtlas[gauge_frame]", {{36, -1}, {44, 30}}).GetNode();
  return AddText(chip, Inset(6, 2, 6, 2), {.size = 20, .color = kWhite});
}

void AddListBar(Hud& hud, Node& bottomBar) {
  // Reaches past the safe area, to the screen's edge under any system bar.
  constexpr float kOverhang = 300;
  Node& box =
      AddBox(bottomBar, "BottomBox",
             {{0, kBarHeight / 2}, {0, kBarHeight}, anchor::kBottomLeft, anchor::kBottomRight});
  // Negative insets make the image larger than its box, 10 units to each side and 300 below, while
  // the buttons keep to the box.
  AddImage(box, "ButtonAtlas[bar]", Inset(-10, 0, -10, -kOverhang)).raycastTarget = true;
  hud.tombButton = &AddListButton(box, "TombButton", "IconAtlas[tomb]", "text_hud_tomb", -282);
  hud.ghostButton =
      &AddListButton(box, "GhostButton", "IconAtlas[icon_ghost]", "text_hud_ghost", -142);
  hud.decoButton = &AddListButton(box, "DecoButton", "IconAtlas[deco_2]", "text_hud_deco", -2);
  hud.ghostCounterText = &AddCatCounter(hud.ghostButton->GetNode());
  hud.quickSlot = &AddBox(box, "QuickSlot", {{217, -2}, {258, 116}});
  hud.bottomBox = &box;
}

Node& BuildBottomBar(Hud& hud, Node& canvas) {
  Node& bar = AddSafeArea(canvas, "BottomBar");
  AddListBar(hud, bar);
  AddComboGauge(hud, bar);
  AddComboCallout(hud, bar);
  AddBooster(hud, bar);
  return bar;
}

}  // namespace

Hud BuildHud(Node& canvas, Node& fieldCanvas) {
  Hud hud;
  Node& managers = canvas.AddChild("Hud");
  hud.currencyManager = &managers.Add<game::CurrencyManager>();
  hud.uiManager = &managers.Add<game::UIManager>();
  hud.uiManager->bounceScaler = 1.2f;
  hud.uiManager->bounceDuration = 0.45f;
  hud.uiManager->topBar = &BuildTopBar(hud, canvas);
  hud.uiManager->bottomBar = &BuildBottomBar(hud, canvas);
  hud.currencyManager->costumeIconPos = &hud.tombButton->GetNode();
  hud.heartBubbleTemplate = HeartBubbleTemplate();
  // Comes last, when the UIManager already holds both bars.
  BuildNotices(*hud.uiManager, canvas, fieldCanvas);
  return hud;
}

}  // namespace scenes
