/*
 * Builds one row of the map: the theme's picture, name, description, income, move button, and a
 * progress gauge that leads to a gift. Each helper adds its widgets and stores pointers to them in
 * the row's view or progress component, which fills them in later. Places are measured from the
 * middle of the row, which is 624 by 272, so x runs from -312 to 312. The gift's speech bubble
 * covers other widgets and has to be added last.
 */
#include "scenes/ui/theme_row.h"

#include "engine/assets/atlas.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/progress/map/theme_bubble.h"
#include "game/progress/map/theme_progress.h"
#include "game/progress/map/theme_view.h"
#include "scenes/ui/kit.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

constexpr auto kMint = Color::Rgb(0x7fd88a);

// Three dots that type themselves out behind a left-aligned text, however long that is.
class TrailingDots : public Component {
 public:
  // Keeps references to both texts. The dots are a child of the sentence, and this component
  // belongs on the node of the dots, since that is the one it moves.
  TrailingDots(const Text& sentence, Text& dots) : _sentence(sentence), _dots(dots) {}

 protected:
  // Runs late in the frame, so a sentence that changed during the update is measured with its new
  // text.
  void LateUpdate() override {
    constexpr double kDotsPerSecond = 2.5;
    GetNode().position.x = _sentence.Extent().x;
    // Counts 0, 1, 2, 3 and starts again, with 0.4 seconds a step. At 1 second, 2.5 is cut to two
    // dots; at 1.6 seconds the 4 wraps to none.
    _dots.SetVisibleCharacters(static_cast<int>(std::fmod(Time::Now() * kDotsPerSecond, 4)));
  }

 private:
  const Text& _sentence;
  Text& _dots;
};

void AddDescription(ThemeView& view, Node& row) {
  const TextLook look{.size = 22, .color = palette::kMuted, .align = Align::Left, .wrap = true};
  view.descText = &AddLabel(row, "", {{18, 46}, {264, 58}}, look);
  Text& dots = AddText(view.descText->GetNode(), {{0, 0}, {40, 58}, anchor::kLeft}, look);
  dots.SetText("...");
  view.ellipsisText = &dots.GetNode();
  // With the pivot on the left, the x set by TrailingDots is where the dots begin. From the
  // middle, half of their box of 40 would lie over the sentence.
  view.ellipsisText->pivot = anchor::kLeft;
  view.ellipsisText->Add<TrailingDots>(view.descText->GetText(), dots);
}

void AddIncome(ThemeView& view, Node& row) {
  Node& tag =
      AddImage(row, "ButtonAtlas[well]", {{12, -14}, {252, 50}}, Color::Rgb(0xffe6ea)).GetNode();
  view.earnTag = &tag;
  view.earnText = &AddText(tag, Inset(12, 4, 48, 4), {.size = 25, .align = Align::Left});
  // A child of the row and not of the tag, so hiding the tag does not hide it. It spans 96 to 128,
  // inside the 90 to 138 that the text's right margin of 48 keeps free.
  view.circleArrow = &AddIcon(row, "IconAtlas[icon_cycle]", {{112, -14}, {32, 32}}).GetNode();
  // Linear, so that no pause shows where one turn joins the next.
  tween::Rotate(*view.circleArrow, -360, 4).Ease(Ease::Linear).LoopForever();
}

void AddMoveButton(ThemeView& view, Node& row) {
  view.button = &AddButton(row, "Move", {{230, 20}, {136, 92}}, "ButtonAtlas[btn_mint_01]");
  view.buttonImage = view.button->buttonImage;
  // The mint face is the one that AddButton has just loaded; the other two are kept ready to be
  // swapped in.
  view.buttonImageMint = view.buttonImage->sprite;
  view.buttonImageYellow = &LoadSprite("ButtonAtlas[btn_yellow_01]");
  view.buttonImageGray = &LoadSprite("ButtonAtlas[btn_gray_01]");
  view.buttonText = &AddLabel(view.button->GetNode(), "", Inset(10, 4, 10, 12), {.size = 28});
  AddBadge(*view.button);
}

ThemeBubble& AddGiftBubble(Node& row) {
  Node& node = AddImage(row, "ButtonAtlas[speech]", {{76, 18}, {452, 104}}).GetNode();
  // The bubble lies right over the move button, so it has to catch the touches that would
  // otherwise press it.
  node.Get<Image>()->raycastTarget = true;
  // The tail points at the gift: the bubble's right edge is at 76 + 226 = 302, and 46 less is 256,
  // the gift's x.
  AddImage(node, "ButtonAtlas[speech_tail]", {{-46, -4}, {28, 20}, anchor::kBottomRight});
  const Place page = Inset(20, 10, 20, 10);
  const TextLook look{.size = 22, .wrap = true};
  auto& bubble = node.Add<ThemeBubble>();
  // Both texts fill the same place, so only one can be read at a time.
  bubble.t1 = &AddLabel(node, "text_map_gift", page, look).GetNode();
  bubble.t2 = &AddLabel(node, "text_map_gift_later", page, look).GetNode();
  bubble.done =
      &AddIcon(node, "IconAtlas[icon_check]", {{8, -8}, {48, 48}, anchor::kTopLeft}).GetNode();
  return bubble;
}

void AddGift(ThemeProgress& progress, Node& row) {
  constexpr Vec2 kCenter{256, -84};
  const Place around{kCenter, {150, 150}};
  // The glow and the rays come before the button, so they shine from behind the gift.
  Node& glow = AddImage(row, "Fx[glow]", around, palette::kGold).GetNode();
  Node& rays = AddImage(row, "Fx[rays]", around, palette::kGold).GetNode();
  tween::Rotate(rays, -360, 12).Ease(Ease::Linear).LoopForever();
  progress.rewardAuras = {&glow, &rays};

  progress.rewardButton = &AddButton(row, "Gift", {kCenter, {88, 88}}, "");
  Node& gift = progress.rewardButton->GetNode();
  progress.rewardImages = {&AddIcon(gift, "IconAtlas[icon_gift]", Inset(6)).GetNode(),
                           &AddIcon(gift, "IconAtlas[icon_gift_open]", Inset(6)).GetNode()};
}

ThemeProgress& AddProgress(Node& row) {
  auto& progress = row.Add<ThemeProgress>();
  // Shared by the gauge and its text, which puts the numbers over the middle of the bar. It ends
  // at x 204, 8 short of the gift.
  const Place gauge{{-46, -92}, {500, 36}};
  progress.colors = {palette::kGold, kMint};
  progress.progressImage = &AddGauge(row, gauge, palette::kGold);
  progress.progressText = &AddText(row, gauge, Outlined(22));
  AddGift(progress, row);
  progress.rewardBubble = &AddGiftBubble(row);
  return progress;
}

}  // namespace

void BuildThemeRow(Node& row) {
  row.size = kThemeRowSize;
  AddImage(row, "ButtonAtlas[card]", Inset());
  auto& view = row.Add<ThemeView>();
  view.themeImage = &AddIcon(row, "", {{-212, 34}, {172, 172}});
  view.lockIcon =
      &AddIcon(view.themeImage->GetNode(), "IconAtlas[icon_lock]", {{0, 0}, {72, 72}}).GetNode();
  // The name, the description and the income tag share a left edge at -114: 90 - 204, 18 - 132 and
  // 12 - 126.
  view.nameText = &AddLabel(row, "", {{90, 98}, {408, 44}}, {.size = 32, .align = Align::Left});
  AddDescription(view, row);
  AddIncome(view, row);
  AddMoveButton(view, row);
  // Comes last because its speech bubble must cover the description, the income and the move
  // button.
  view.themeProgress = &AddProgress(row);
}

}  // namespace scenes
