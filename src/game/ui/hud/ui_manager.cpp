/*
 * Listens on the event bus and turns each message into something on screen. Drops are split into
 * shares and scattered as flying pieces; for bells, fish and hearts each piece carries a credit
 * that pays its share on landing. Toasts become stored actions, shown at once or queued while the
 * bars are hidden or a warning is up, and replayed afterwards. Hiding and showing the bars both go
 * through SetHidden, which ends a running replay and the dimmer's tweens before new ones start.
 */
#include "game/ui/hud/ui_manager.h"

#include <algorithm>
#include <utility>

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/asset_address_util.h"
#include "engine/core/errors.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "game/currency/purse.h"
#include "game/field/drops/flying_collecting.h"
#include "game/progress/tasks/task_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/hud/badge_bouncer.h"
#include "game/ui/hud/hud_text.h"
#include "game/ui/hud/toast_message.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr int kMostBellPieces = 15;
constexpr int kMostTicketPieces = 5;
// Div10Value gives each its share.
constexpr int kIncomePieces = 10;
constexpr float kBurstDistance = 1;
constexpr float kFishBurstDistance = 2;

constexpr float kTextGap = 0.1f;
constexpr float kToastSpacingSeconds = 0.5f;
constexpr float kWarningSeconds = 8;
constexpr Vec2 kPunchStrength{0.05f};
constexpr float kPunchSeconds = 0.12f;
constexpr float kDimAlpha = 0.6f;
constexpr float kDimDelaySeconds = 0.5f;
constexpr float kDimSeconds = 0.5f;
constexpr float kUndimSeconds = 0.2f;

// Gives one bell to each piece up to 15, then spreads the total as evenly as it can. 32 bells make
// two pieces of 3 and thirteen of 2; 7 bells make seven pieces of 1; none make no piece.
std::vector<Groups> SplitBells(int total) {
  std::vector<Groups> shares;
  for (int i = 0; i < std::min(total, kMostBellPieces); ++i) {
    const int extra = i < total % kMostBellPieces ? 1 : 0;
    shares.push_back(ListedIntExpression::FromInt(total / kMostBellPieces + extra));
  }
  return shares;
}

// The last share also carries the remainder.
std::vector<Groups> SplitIncome(Groups total) {
  // The total is a copy and shrinks as the nine equal shares are taken off, so nothing is lost to
  // rounding. With a total of 57 and a tenth of 5, nine shares carry 5 and the last one 12.
  std::vector<Groups> shares(kIncomePieces - 1, ListedIntExpression::Div10Value(total));
  for (const Groups& share : shares) ListedIntExpression::SubValue(total, share);
  shares.push_back(std::move(total));
  return shares;
}

}  // namespace

void UIManager::OnCreate() {
  toastMessage->Initialize();
  // Built once and left paused, so that each fish gain can restart it.
  _bounceTween = tween::PunchScale(*topCenterBox, kPunchStrength, kPunchSeconds).Pause();
  dimmed->SetActive(false);
}

void UIManager::Initialize() {
  EventManager::StartListening(this, &UIManager::OnDropMessage);
  EventManager::StartListening(this, &UIManager::OnDropListMessage);
  EventManager::StartListening(this, &UIManager::ShowToastMessage);
  EventManager::StartListening(this, &UIManager::ShowUI);
  EventManager::StartListening(this, &UIManager::HideUI);
  EventManager::StartListening(this, &UIManager::HandleHudTextEvent);
  EventManager::StartListening(this, &UIManager::HandleFishDrainEvent);
  BadgeBouncer::BounceAll(bounceScaler, bounceDuration, DestroyToken());
}

void UIManager::OnDisable() {
  // Has to mirror the list in Initialize: a handler added there must also be removed here.
  EventManager::StopListening(this, &UIManager::OnDropMessage);
  EventManager::StopListening(this, &UIManager::OnDropListMessage);
  EventManager::StopListening(this, &UIManager::ShowToastMessage);
  EventManager::StopListening(this, &UIManager::ShowUI);
  EventManager::StopListening(this, &UIManager::HideUI);
  EventManager::StopListening(this, &UIManager::HandleHudTextEvent);
  EventManager::StopListening(this, &UIManager::HandleFishDrainEvent);
}

Color UIManager::HexColor(std::string_view code) {
  const std::optional<Color> color = Color::Parse(code);
  if (!color) log::Error("[HexColor] invalid hex code - {}", code);
  return color.value_or(kWhite);
}

Color UIManager::GetColor(CurrencyType type) {
  switch (type) {
    case CurrencyType::Fish: return FishColor();
    case CurrencyType::Heart: return HeartColor();
    default: ThrowOutOfRange("type", type);
  }
}

Color UIManager::GetColor(GradeType type) {
  switch (type) {
    case GradeType::Uncommon: return HexColor(UncommonColorCode);
    case GradeType::Common: return HexColor(CommonColorCode);
    case GradeType::Rare: return HexColor(RareColorCode);
    case GradeType::Epic: return HexColor(EpicColorCode);
    case GradeType::Unique: return HexColor(UniqueColorCode);
  }
  // Reached only by a value outside the grades above.
  ThrowOutOfRange("type", type);
}

void UIManager::OnDropMessage(const DropsEventMessage& message) {
  switch (message.CurrencyType) {
    // The field pops golden fish for these.
    case CurrencyType::Fish: return;
    case CurrencyType::Bell: return DropBells(message.Amount, message.StartPos);
    case CurrencyType::Costume: return DropCostume(message.StartPos, message.IconAddress);
    case CurrencyType::Ticket: return DropTicket(message.Amount, message.StartPos);
    default: ThrowOutOfRange("CurrencyType", message.CurrencyType);
  }
}

void UIManager::OnDropListMessage(const DropsListEventMessage& message) {
  switch (message.CurrencyType) {
    case CurrencyType::Fish: return DropFish(message.Amount, message.StartPos);
    case CurrencyType::Heart: return DropHeart(message.Amount, message.StartPos);
    default: ThrowOutOfRange("CurrencyType", message.CurrencyType);
  }
}

void UIManager::DropBells(int total, Vec2 start) {
  // Owe runs before Scatter is entered, so the whole sum is booked as upcoming before the first
  // piece pops.
  Scatter(flyingCollectingBell, start, kBurstDistance, Owe(CurrencyType::Bell, SplitBells(total)));
}

// The sender has credited these, and the costume below.
void UIManager::DropTicket(int total, Vec2 start) {
  // The credits are empty functions, so the number of pieces is only for show: 8 tickets fly as 5
  // pieces, and a negative total gives none.
  Scatter(flyingCollectingTicket, start, kBurstDistance,
          Credits(std::clamp(total, 0, kMostTicketPieces)));
}

void UIManager::DropCostume(Vec2 start, const std::string& iconAddress) {
  FlyingCollecting& piece = flyingCollectingCostume.Spawn(*bellContainer);
  piece.ChangeSprite(data::AssetAddressUtil::Load(iconAddress));
  // A single piece needs no angle between pieces, and a null credit pays nothing on landing.
  piece.Pop(start, 0, 0, nullptr, kBurstDistance);
}

void UIManager::DropFish(const Groups& total, Vec2 start) {
  Scatter(flyingCollectingFish, start, kFishBurstDistance,
          Owe(CurrencyType::Fish, SplitIncome(total)));
}

void UIManager::DropHeart(const Groups& total, Vec2 start) {
  Scatter(flyingCollectingHeart, start, kBurstDistance,
          Owe(CurrencyType::Heart, SplitIncome(total)));
}

void UIManager::Scatter(const Template<FlyingCollecting>& kind, Vec2 start, float distance,
                        const Credits& credits) {
  dropSfx->Play();
  const int count = static_cast<int>(credits.size());
  for (int i = 0; i < count; ++i) {
    FlyingCollecting& piece = kind.Spawn(*bellContainer);
    piece.SetActive(false);
    // The step is a full turn divided among the pieces, 36 degrees for ten. With no credits the
    // loop does not run, so there is no division by zero.
    piece.Pop(start, i, 2 * kPi / static_cast<float>(count), credits[i], distance);
  }
}

// A frame's or a tap's changes reach the save together, so the sender's own change goes with what
// it sends on its way, and each landing with its credit.
UIManager::Credits UIManager::Owe(CurrencyType type, const std::vector<Groups>& shares) {
  Credits credits;
  for (const Groups& share : shares) {
    AddUpcoming(type, share);
    // Type and share are captured by value, because the credit runs on landing, long after the
    // list of shares is gone. It must take off exactly what was added above, or the upcoming sum
    // would drift.
    credits.push_back([type, share] {
      RemoveUpcoming(type, share);
      Earn(type, share);
    });
  }
  return credits;
}

void UIManager::HandleHudTextEvent(const HudTextEventMessage& message) {
  hudTemplate.Spawn(*hudTextContainer)
      .Display(GainText(message.IconType, message.Text), message.Color, message.Position, kTextGap,
               moveDistance, moveDuration);
}

void UIManager::HandleFishDrainEvent(const CurrencyEarnEventMessage& message) {
  if (message.Type == CurrencyType::Fish) _bounceTween.Restart();
}

void UIManager::ShowToastMessage(const ToastEventMessage& message) {
  // Made before the check, so an unknown type throws when the message arrives and not later from
  // the queue.
  std::function<void()> show = ToastAction(message);
  if (_isHide || _isWarning) {
    _delayToast.push_back(std::move(show));
  } else {
    show();
  }
}

std::function<void()> UIManager::ToastAction(const ToastEventMessage& message) const {
  // A local copy of the pointer lets the actions do without this. They also copy the message,
  // since a queued action runs after the sender's message may be gone.
  ToastMessage* toast = toastMessage;
  switch (message.ToastType) {
    case ToastType::Text: return [=] { toast->SetTextMessage(message.Text); };
    case ToastType::GhostUnlock:
    case ToastType::DecoUnlock:
      return [=] { toast->SetUnlockMessage(message.ToastType, message.IconAddress, message.Name); };
    case ToastType::Set: return [=] { toast->SetSetMessage(*message.DataCostumeSet); };
  }
  ThrowOutOfRange("ToastType", message.ToastType);
}

Task UIManager::ShowWarning(std::string text) {
  _isWarning = true;
  // Goes past the queue and cuts the toast on show. The flag set above makes later toasts wait and
  // stops a running replay at its next check.
  toastMessage->SetTextMessage(text, kWarningSeconds);
  co_await Delay(kWarningSeconds);
  _isWarning = false;
  // If the bars are hidden by now, the queue is left for ShowUI to replay.
  if (!_isHide) Toast(_replay.Token());
}

Task UIManager::Toast(CancellationToken token) {
  while (!_isWarning && !_delayToast.empty()) {
    const std::function<void()> show = std::move(_delayToast.front());
    // Taken off the queue before the wait, so a replay cancelled during the delay does not leave a
    // toast that was already shown.
    _delayToast.pop_front();
    show();
    // Shorter than a toast's full run, so in a long queue each one is cut by the next after half a
    // second.
    co_await Delay(kToastSpacingSeconds, token);
  }
}

void UIManager::HideUI(const HideUIEventMessage&) {
  SetHidden(true);
  dimmed->SetActive(true);
  // Starts clear and waits half a second before it darkens, so a hide that ends sooner shows no
  // gradual dimming.
  dimmed->color.a = 0;
  tween::Fade(*dimmed, kDimAlpha, kDimSeconds).Delay(kDimDelaySeconds);
}

void UIManager::ShowUI(const ShowUIEventMessage&) {
  SetHidden(false);
  // SetHidden has to come first: it clears the flag and cancels the former replay, and the token
  // taken here is for the new one.
  Toast(_replay.Token());
  dimmed->color.a = kDimAlpha;
  // Switched off only once it is clear, so the fade can be seen to its end.
  tween::Fade(*dimmed, 0, kUndimSeconds).OnComplete([this] { dimmed->SetActive(false); });
  taskManager->SetInteractive();
}

// Toasts that a replay has not reached stay in the queue for the next one.
void UIManager::SetHidden(bool isHidden) {
  _isHide = isHidden;
  _replay.Cancel();
  // Also drops the completion of a ShowUI fade, which would switch the dimmer off during a hide
  // that follows within 0.2 seconds.
  tween::KillAll(*dimmed);
  topBar->SetActive(!isHidden);
  bottomBar->SetActive(!isHidden);
}

}  // namespace game
