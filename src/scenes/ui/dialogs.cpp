/*
 * Builds the booster, greeting, delivery, offline and settings dialogs and the reward box, and
 * returns pointers to them in one struct. Each builder makes a frame, attaches the component that
 * runs the dialog, and then stores pointers to its texts and buttons in that component. The small
 * helpers at the top keep rows, pictures and the two buttons at the foot alike from dialog to
 * dialog. Delivery and offline share the most: both are offers with a plain claim on the left and
 * one with an ad on the right.
 */
#include "scenes/ui/dialogs.h"

#include <array>

#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout_group.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kChoiceHeight = 100;

// Takes the distance down from the top edge as a positive number and turns its sign: 104 becomes a
// y of -104.
Place FromTop(float y, Vec2 size) { return {{0, -y}, size, anchor::kTop}; }

// One of the two buttons at a dialog's foot: -1 is the left, 1 the right.
Place ChoicePlace(float side) {
  // Centres at -140 and 140 with a width of 264 leave a gap of 16 pixels between the buttons.
  // Adding half the height puts the lower edge 8 pixels above the dialog's foot.
  return {{side * 140, 8 + kChoiceHeight / 2}, {264, kChoiceHeight}, anchor::kBottom};
}

// A card with an icon and a name, and room for a value at its right.
Node& AddRow(Node& body, Place place, std::string_view icon, std::string key, float textSize) {
  Node& row = AddImage(body, "ButtonAtlas[card]", place).GetNode();
  // Leaves 8 pixels above and below the icon, but never lets it grow past 64: a row 66 high gets
  // an icon of 50, and one 108 high gets 64 instead of 92.
  const float iconSize = std::min(place.size.y - 16, 64.0f);
  AddIcon(row, icon, {{16 + iconSize / 2, 0}, Vec2{iconSize}, anchor::kLeft});
  // The left inset grows with the icon: one of 50 pixels ends at 66, and the text starts at 80.
  // The 130 pixels on the right stay free for the value or switch that the caller adds.
  AddLabel(row, std::move(key), Inset(iconSize + 30, 6, 130, 6),
           {.size = textSize, .align = Align::Left});
  return row;
}

// A picture that breathes, on a tinted ground.
void AddVignette(Node& body, std::string_view address) {
  Node& ground =
      AddImage(body, "ButtonAtlas[well]", FromTop(104, {544, 200}), palette::kLavender).GetNode();
  // All stand outside the picture, which reaches 132 pixels to either side of the middle, while
  // the nearest star begins at 144.
  const std::array<Vec2, 4> stars = {{{-206, 48}, {-158, -40}, {172, 54}, {216, -28}}};
  for (const Vec2 star : stars)
    AddImage(ground, "IconAtlas[icon_star]", {star, {28, 28}}, palette::kGold);
  Node& picture = AddIcon(ground, address, {.size = {264, 168}}).GetNode();
  // Grows to 1.04 in 1.4 seconds and shrinks back in the same time, without end.
  tween::Scale(picture, 1.04f, 1.4f).Ease(Ease::InOutSine).LoopForever(LoopType::Yoyo);
}

// Comes without a label, because delivery puts two lines on it and offline only one.
game::DefaultButton& AddPlainChoice(Node& body) {
  return AddButton(body, "Claim", ChoicePlace(-1), "ButtonAtlas[btn_blue_01]");
}

game::DefaultButton& AddAdChoice(Node& body) {
  auto& button = AddButton(body, "ClaimWithAd", ChoicePlace(1), "ButtonAtlas[btn_green_01]");
  AddIcon(button.GetNode(), "IconAtlas[icon_ad]", {{46, 4}, {60, 60}, anchor::kLeft});
  // Sits in the upper half of the button and leaves the lower half to the amount from AddAdGain.
  AddLabel(button.GetNode(), "text_button_watch_ad", {{34, 22}, {168, 34}}, Outlined(25));
  return button;
}

Text& AddAdGain(game::DefaultButton& adButton) {
  return AddText(adButton.GetNode(), {{34, -14}, {168, 40}}, Outlined(32));
}

game::PopUpBooster& BuildBooster(Node& canvas) {
  struct Perk {
    std::string_view icon;
    const char* key;
  };
  // The order here is the order of boosterValues, since both are read with the same index. The
  // array must have exactly kValueCount entries: with fewer it would still compile, but the rest
  // would have a null key.
  constexpr std::array<Perk, game::PopUpBooster::kValueCount> kPerks = {{
      {"IconAtlas[icon_clock]", "text_booster_duration"},
      {"IconAtlas[icon_bolt]", "text_booster_tap_interval"},
      {"IconAtlas[icon_fish]", "text_bonus_fish_per_touch"},
      {"IconAtlas[icon_golden_fish]", "text_booster_golden_rate"},
      {"IconAtlas[icon_heart]", "text_bonus_heart_per_bubble"},
      {"IconAtlas[icon_bubble_timer]", "text_booster_bubble_wait"},
  }};

  const Dialog dialog = BuildDialog(
      canvas, {.name = "Booster", .title = "text_booster_title", .place = {{0, -30}, {600, 734}}});
  auto& popUp = dialog.Attach<game::PopUpBooster>();
  AddLabel(dialog.body, "text_booster_desc", FromTop(18, {544, 36}),
           {.size = 25, .color = palette::kMuted});
  for (std::size_t i = 0; i < kPerks.size(); ++i) {
    // Rows are 66 high and 74 apart, so 8 pixels lie between them. The first is centred 86 below
    // the top and the sixth at 86 + 74 * 5 = 456.
    const Place place = FromTop(86 + 74 * static_cast<float>(i), {544, 66});
    Node& row = AddRow(dialog.body, place, kPerks[i].icon, kPerks[i].key, 25);
    popUp.boosterValues[i] =
        &AddText(row, {{-76, 0}, {110, 48}, anchor::kRight},
                 {.size = 30, .color = game::UIManager::HeartColor(), .align = Align::Right});
  }
  popUp.cancelButton =
      &AddButton(dialog.body, "Later", ChoicePlace(-1), "ButtonAtlas[btn_gray_02]");
  AddLabel(popUp.cancelButton->GetNode(), "text_button_later", {{0, 4}, {220, 48}}, {.size = 30});
  popUp.buyButton = &AddColoredButton(dialog.body, "Buy", ChoicePlace(1));
  return popUp;
}

// Low on the screen, under the cat that the camera shows.
game::PopUpCom& BuildGreeting(Node& canvas) {
  // No dimming, so the cat behind stays in full light. The dimmer is still there, though unseen,
  // and serves as a close button below.
  const Dialog dialog = BuildDialog(canvas, {.name = "Greeting",
                                             .place = {{0, -330}, {580, 240}},
                                             .sortingLayer = sorting::kDialog,
                                             .isDismissible = false,
                                             .dimAlpha = 0});
  auto& popUp = dialog.Attach<game::PopUpCom>();
  // The panel gets a button of its own so that a tap on the card closes the greeting just as one
  // beside it does.
  popUp.closeButtons = {&dialog.dimmer, &dialog.panel.Add<Button>()};
  popUp.touchVfx = EffectTemplate("celebrate");
  popUp.nameText = &AddText(dialog.body, FromTop(38, {520, 56}), {.size = 40});

  Node& well =
      AddImage(dialog.body, "ButtonAtlas[card]", {{0, 62}, {524, 116}, anchor::kBottom}).GetNode();
  // A special cat has no amount, and its two lines then take the middle.
  Node& lines = AddBox(well, "Lines", {.size = {500, 0}});
  // The column's height follows the number of lines shown, and the box stays centred in the well.
  // Two lines take 72 + 72 - 30 = 114 of its 116 pixels; a single one takes 72 and so lands in the
  // middle.
  auto& column = lines.Add<GridLayout>();
  column.cell = {500, 72};
  // Negative, so the cells overlap and the centres of the lines are only 42 pixels apart.
  column.spacing = {0, -30};
  column.fitsHeight = true;
  popUp.amountText = &AddText(lines, {}, {.size = 38});
  popUp.descText = &AddLabel(lines, "", {}, {.size = 26, .color = palette::kMuted});

  Text& hint = AddLabel(dialog.panel, "text_tap_to_continue",
                        {{0, -38}, {520, 40}, anchor::kBottom}, Outlined(26))
                   .GetText();
  tween::Fade(hint, 0.5f, 0.8f).Ease(Ease::InOutSine).LoopForever(LoopType::Yoyo);
  return popUp;
}

// The frame for an offer that has to be answered: it cannot be dismissed, and kDialog puts it over
// the pop-ups and the tutorial's layers. Only the height differs between offers.
Dialog BuildOffer(Node& canvas, std::string name, std::string title, float height) {
  return BuildDialog(canvas, {.name = std::move(name),
                              .title = std::move(title),
                              .place = {{0, 0}, {600, height}},
                              .sortingLayer = sorting::kDialog,
                              .isDismissible = false});
}

game::PopUpDelivery& BuildDelivery(Node& canvas) {
  const Dialog dialog = BuildOffer(canvas, "Delivery", "text_delivery_title", 500);
  auto& popUp = dialog.Attach<game::PopUpDelivery>();
  AddVignette(dialog.body, "IconAtlas[parcel_bells]");
  AddLabel(dialog.body, "text_delivery_desc", FromTop(241, {544, 40}), {.size = 27});
  popUp.button = &AddPlainChoice(dialog.body);
  // The label and the amount use the same heights as on the ad button, 22 and -14, so the texts of
  // the two buttons line up.
  AddLabel(popUp.button->GetNode(), "text_button_claim", {{0, 22}, {220, 34}}, Outlined(25));
  popUp.rewardText = &AddText(popUp.button->GetNode(), {{0, -14}, {220, 40}}, Outlined(32));
  popUp.adButton = &AddAdChoice(dialog.body);
  popUp.adRewardText = &AddAdGain(*popUp.adButton);
  return popUp;
}

// Has the same offset of 140 and width of 264 as the buttons at the foot, so the fish card stands
// over the left button and the heart card over the right one.
Text& AddIncomeCard(Node& body, float side, Color color) {
  Node& card =
      AddImage(body, "ButtonAtlas[card]", {{side * 140, -312}, {264, 76}, anchor::kTop}).GetNode();
  return AddText(card, Inset(12, 8, 12, 8), {.size = 34, .color = color});
}

game::PopUpOffline& BuildOffline(Node& canvas) {
  const Dialog dialog = BuildOffer(canvas, "Offline", "text_offline_title", 592);
  auto& popUp = dialog.Attach<game::PopUpOffline>();
  AddVignette(dialog.body, "IconAtlas[sleeping_cat]");
  popUp.dateAmountText = &AddLabel(dialog.body, "", FromTop(239, {544, 40}), {.size = 27});
  popUp.fishAmountText = &AddIncomeCard(dialog.body, -1, game::UIManager::FishColor());
  popUp.heartAmountText = &AddIncomeCard(dialog.body, 1, game::UIManager::HeartColor());
  popUp.button = &AddPlainChoice(dialog.body);
  // A single line in the middle, because the amounts stand on the two cards above.
  AddLabel(popUp.button->GetNode(), "text_button_claim", {{0, 4}, {220, 48}}, Outlined(32));
  popUp.adButton = &AddAdChoice(dialog.body);
  // Here the ad button's second line goes to weightText, where delivery uses it for adRewardText.
  popUp.weightText = &AddAdGain(*popUp.adButton);
  return popUp;
}

game::ToggleButton& AddToggleRow(Node& body, float y, std::string_view icon,
                                 const std::string& key) {
  Node& row = AddRow(body, FromTop(y, {484, 108}), icon, key, 30);
  // The switch is 152 wide with its centre 92 from the right edge, which leaves 16 pixels beside
  // it.
  return AddToggleButton(row, "Switch", {{-92, 0}, {152, 76}, anchor::kRight});
}

game::PopUpSetting& BuildSettings(Node& canvas, game::DefaultButton& openButton) {
  const Dialog dialog = BuildDialog(
      canvas, {.name = "Settings", .title = "text_setting_title", .place = {{0, 0}, {540, 360}}});
  // The HUD's button is handed over here, so the HUD has to be built before the dialogs.
  auto& popUp = dialog.Attach<game::PopUpSetting>(&openButton);
  popUp.musicButton = &AddToggleRow(dialog.body, 64, "IconAtlas[icon_music]", "text_setting_music");
  popUp.sfxButton = &AddToggleRow(dialog.body, 184, "IconAtlas[icon_sound]", "text_setting_sound");
  return popUp;
}

// Does not use BuildDialog, as it has no panel or title: it is a full-screen node with a
// background and a box of its own.
game::PopUpBox& BuildRewardBox(Node& canvas) {
  Node& root = AddBox(canvas, "RewardBox", Inset());
  root.Add<SortingGroup>(sorting::kDialog);
  // Catches the taps over the whole screen, so nothing under the box gets them while it is up.
  root.Add<Image>().raycastTarget = true;
  // Switched off before the parts are added, so they first appear together when the box is shown.
  root.SetActive(false);
  auto& popUp = root.Add<game::PopUpBox>();
  popUp.background =
      &AddImage(root, "ButtonAtlas[white]", Inset(-8), palette::kNight.WithAlpha(0.92f)).GetNode();

  Node& box = root.AddChild("Box");
  // The glow, the prize's icon and the pivot share this point, so moving it keeps the three
  // together.
  const Vec2 prize{0, 130};
  popUp.box = &box;
  // On the box and not on the root, so changing the group's alpha leaves the dark background as it
  // is.
  popUp.boxCanvasGroup = &box.Add<CanvasGroup>();
  popUp.loop = &AddEffect(box, "box_glow", prize);
  popUp.boxSkeleton = &AddRig(box, "reward_box", {0, -110});
  popUp.iconImage = &AddIcon(box, "", {prize, {200, 200}});
  popUp.pivot = &box.AddChild("Pivot", prize);
  popUp.open = &AddEffect(box, "box_open", {0, -70});
  popUp.nameText = &AddLabel(box, "", {{0, -320}, {660, 64}}, Outlined(42));
  popUp.boxOpenSfx = Sound("box_open");
  return popUp;
}

}  // namespace

// Only the settings dialog reads the HUD, whose settingButton must not be null. The boxes and
// dialogs belong to the canvas, so the pointers returned are good only as long as it is.
Dialogs BuildDialogs(Node& canvas, const Hud& hud) {
  return {.booster = &BuildBooster(canvas),
          .com = &BuildGreeting(canvas),
          .delivery = &BuildDelivery(canvas),
          .offline = &BuildOffline(canvas),
          .setting = &BuildSettings(canvas, *hud.settingButton),
          .box = &BuildRewardBox(canvas)};
}

}  // namespace scenes
