/*
 * Builds what passes over the game for a moment and hands it to the UI manager: one toast that is
 * used again and again, and templates for floating texts and flying pieces, which are built on
 * demand. The toast and the pieces live on an overlay with its own sorting layer, while the
 * floating texts hang from the field's canvas. The heart bubble's template stands apart and goes
 * to the caller. Sibling order matters throughout, since later children are drawn over earlier
 * ones.
 */
#include "scenes/ui/notices.h"

#include "data/tables/data_costume_set.h"
#include "engine/assets/atlas.h"
#include "engine/render/sorting_group.h"
#include "engine/widgets/canvas_group.h"
#include "game/field/drops/flying_collecting.h"
#include "game/ui/hud/hud_text.h"
#include "game/ui/hud/hud_text_board.h"
#include "game/ui/hud/toast_message.h"
#include "scenes/props.h"
#include "scenes/sounds.h"
#include "scenes/ui/costume_tile.h"
#include "scenes/ui/kit.h"

namespace scenes {

using namespace engine;
using common::CurrencyType;

namespace {

// Three discs inside each other make the medal: 116 in ink, 108 in gold and 96 in lavender, which
// leaves an ink rim of 4 and a gold ring of 6. The medal is 24 higher than the banner, so it
// stands out 12 above and below.
void AddUnlockLayout(Node& banner, game::ToastMessage& toast) {
  Node& medal =
      AddImage(banner, "ButtonAtlas[disc]", {{22, 0}, {116, 116}, anchor::kLeft}, palette::kInk)
          .GetNode();
  AddImage(medal, "ButtonAtlas[disc]", Inset(4), palette::kGold);
  AddImage(medal, "ButtonAtlas[disc]", Inset(10), palette::kLavender);
  toast.unlock = &medal;
  toast.ghostImage = &AddIcon(medal, "", Inset(10));
  toast.decoImage = &AddIcon(medal, "", Inset(18));
}

void AddSetLayout(Node& banner, game::ToastMessage& toast) {
  constexpr float kTilePitch = 100;
  // The tray reaches from 30 above the banner's lower edge to 122 below it. The banner's face is
  // added later and hides those 30, so the tray seems to hang from behind.
  Node& tray =
      AddImage(banner, "ButtonAtlas[toast]", {{0, -46}, {436, 152}, anchor::kBottom}).GetNode();
  toast.set = &tray;
  for (std::size_t i = 0; i < data::DataCostumeSet::kPartCount; ++i) {
    // The 1.5 centres a row of four: -150, -50, 50 and 150. Another number of parts would need
    // another offset. The -12 keeps the tiles clear of the banner's lower edge.
    Node& tile = tray.AddChild("Tile", {(static_cast<float>(i) - 1.5f) * kTilePitch, -12});
    toast.costumes.push_back(&BuildCostumeTile(tile, 92));
  }
}

// It rests in the gap between the counters and a tall pop-up.
game::ToastMessage& BuildToast(Node& overlay) {
  // A point without size, 176 below the top of the safe area. The banner is its child, so the
  // toast's own position is zero when it rests, whatever the notch takes.
  Node& rest = AddBox(AddSafeArea(overlay, "Toasts"), "Rest", {{0, -176}, {0, 0}, anchor::kTop});
  Node& banner = AddBox(rest, "Toast", {.size = {540, 92}});
  auto& toast = banner.Add<game::ToastMessage>();
  toast.rectTransform = &banner;
  toast.canvasGroup = &banner.Add<CanvasGroup>();
  // Touches go through the toast to the buttons beneath it.
  toast.canvasGroup->blocksRaycasts = false;
  toast.sfx = Sound("toast");

  AddSetLayout(banner, toast);
  AddImage(banner, "ButtonAtlas[toast]", Inset());
  AddUnlockLayout(banner, toast);
  // The medal ends 80 from the banner's left edge (22 + 116 / 2), so a margin of 84 clears it. The
  // right margin is the same to keep the text in the middle.
  toast.messageText =
      &AddText(banner, Inset(84, 8, 84, 8), {.size = 30, .color = kWhite, .wrap = true});
  return toast;
}

void BuildFloatingText(Node& node) {
  auto& floating = node.Add<game::HUDText>();
  floating.rectTransform = &node;
  floating.canvasGroup = &node.Add<CanvasGroup>();
  // Lifted off the face of the cat or fish that earned it.
  floating.textLabel = &AddText(node, {.position = {0, 34}}, Outlined(28));
}

// With an empty address, each piece is given its own picture.
Template<game::FlyingCollecting> PieceTemplate(CurrencyType type, std::string address) {
  // The template outlives this call, so it keeps its own copies of the type and the address. The
  // arrival effect is made once here, and each piece of this type gets the same one.
  return [=, arrival = EffectTemplate("piece_arrive")](Node& node) {
    auto& piece = node.Add<game::FlyingCollecting>();
    // The picture is a child so that its scale of 0.85 leaves the piece's own node alone.
    Node& picture = node.AddChild("Picture");
    picture.scale = Vec2{0.85f};
    piece.type = type;
    // Without an address the renderer starts with no sprite, and the piece does not rotate. That
    // is the case for costumes.
    piece.spriteRenderer =
        &picture.Add<SpriteRenderer>(address.empty() ? nullptr : &LoadSprite(address));
    piece.isRotate = !address.empty();
    piece.popCurve = Ease::OutCubic;
    piece.moveCurve = Ease::InQuad;
    piece.drainFx = arrival;
    piece.drainSfx = Sound("piece_arrive");
  };
}

}  // namespace

void BuildNotices(game::UIManager& manager, Node& canvas, Node& fieldCanvas) {
  Node& overlay = AddBox(canvas, "Notices", Inset());
  overlay.Add<SortingGroup>(sorting::kOverlay);
  manager.toastMessage = &BuildToast(overlay);

  manager.hudTextContainer = &fieldCanvas.AddChild("FloatingTexts");
  manager.hudTextContainer->Add<game::HUDTextBoard>();
  manager.hudTemplate = BuildFloatingText;
  manager.moveDistance = 0.8f;
  manager.moveDuration = 0.7f;

  // Added after the toast, so the pieces fly over it.
  manager.bellContainer = &overlay.AddChild("Pieces");
  manager.dropSfx = Sound("drop");
  manager.flyingCollectingFish = PieceTemplate(CurrencyType::Fish, "IconAtlas[icon_fish]");
  manager.flyingCollectingHeart = PieceTemplate(CurrencyType::Heart, "IconAtlas[icon_heart]");
  manager.flyingCollectingBell = PieceTemplate(CurrencyType::Bell, "IconAtlas[icon_bell]");
  manager.flyingCollectingTicket = PieceTemplate(CurrencyType::Ticket, "IconAtlas[icon_ticket_01]");
  manager.flyingCollectingCostume = PieceTemplate(CurrencyType::Costume, "");
}

Template<game::HeartBubble> HeartBubbleTemplate() {
  return [pop = EffectTemplate("bubble_pop")](Node& node) {
    // The bubble's own node rides half a unit above the cat's middle; this lifts it clear of the
    // head.
    Node& body = AddBox(node, "Bubble", {{0, 62}, {96, 96}});
    AddImage(body, "IconAtlas[bubble]", {.size = {70, 70}});
    auto& bubble = node.Add<game::HeartBubble>();
    bubble.bubbleRectTransform = &body;
    bubble.progressImage = &AddImage(body, "IconAtlas[bubble_ring]", {.size = {70, 70}});
    bubble.progressImage->fill = ImageFill::Radial;
    bubble.heartPos = &AddImage(body, "IconAtlas[bubble_heart]", {.size = {37, 37}}).GetNode();
    // The button sits on the box of 96, which is 13 wider on each side than the bubble's picture
    // of 70.
    bubble.button = &body.Add<Button>();
    bubble.fxHeartTouch = pop;
  };
}

}  // namespace scenes
