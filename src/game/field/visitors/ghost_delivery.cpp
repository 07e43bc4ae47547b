/*
 * Runs the delivery visit as one endless loop: park out of sight, wait, fly in, drift about until
 * tapped or out of time, then leave. The loop and the tap handlers meet only through _state. A tap
 * sets ReadyToGet, which ends the drifting and holds the ghost in place while the popup is open.
 * The popup's answer runs Get, which hands over the bells and sets NotActive, and that lets the
 * loop go on to Leave.
 */
#include "game/field/visitors/ghost_delivery.h"

#include <utility>

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/ghost/ghost_movement.h"
#include "game/field/visitors/visit.h"
#include "game/ui/popups/pop_up_delivery.h"
#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace engine;
using data::DataConfig;

namespace {

// Half its width with the parcel and the glow, and a little more.
constexpr float kReach = 1.4f;
// Where it waits is further out than where it comes in.
constexpr float kParkingDistance = 3;
constexpr float kApproachSeconds = 1;
constexpr float kBobHeight = 0.4f;
constexpr float kBobSeconds = 2 / 3.0f;
constexpr float kTiltDegrees = 15;
constexpr float kShortestTiltSeconds = 0.4f;
constexpr FloatRange kRestSeconds{0, 4};
constexpr float kHandOverSeconds = 2;
constexpr float kExitTiltSeconds = 1;
constexpr float kExitUnitsPerSecond = 2;

// Just out of sight, level with the point on its side, or that much further out.
Vec2 OffStage(Vec2 point, float further = 0) {
  return visit::Abreast(point, visit::OffStageX(kReach) + further);
}

}  // namespace

void GhostDelivery::Initialize() {
  _interval = DataConfig::Get("delivery_cooltime");
  _duration = DataConfig::Get("delivery_duration");
  _reward = static_cast<int>(DataConfig::Get("delivery_reward"));
  // The cast drops the fraction: a reward of 5 with a weight of 2.5 gives 12.
  _adReward = static_cast<int>(DataConfig::Get("delivery_ad_weight") * static_cast<float>(_reward));
  popUpDelivery->Initialize(_reward, _adReward, [this](bool isAd) { OnGet(isAd); });
  DeliveryProcess();
}

Task GhostDelivery::DeliveryProcess() {
  co_await visit::IntroIsOver();
  while (true) {
    const Vec2 start = GhostMovement::GetDeliveryStartPosition();
    Park(start);
    // The flight in is taken off the wait, so with an interval of 60 it sets out after 59 seconds
    // and arrives at about 60. The check below reads the field each time, so StartDelivery can end
    // the wait by zeroing it.
    _intervalTime = Time::Now() + _interval - kApproachSeconds;
    co_await WaitUntil([this] { return Time::Now() > _intervalTime; });
    co_await Arrive(start);

    _state = GhostDeliveryState::CanTouch;
    // The bob moves the child node while drifting moves the ghost's own node, so the two add up.
    Tween bob = tween::LocalMoveY(*rotateTransform, kBobHeight, kBobSeconds)
                    .Ease(Ease::InOutSine)
                    .LoopForever(LoopType::Yoyo);
    const double stayEnd = Time::Now() + _duration;
    // The time is checked only between drifts, so a stay may overrun by the rest of one drift and
    // its pause.
    while (Time::Now() < stayEnd && _state == GhostDeliveryState::CanTouch) {
      co_await DriftTo(GhostMovement::GetDeliveryRandomPosition());
    }
    StopMoving();

    // Passes at once if nobody tapped, as the state is then still CanTouch.
    co_await WaitUntil([this] { return _state != GhostDeliveryState::ReadyToGet; });
    co_await Leave();
    bob.Kill();
  }
}

void GhostDelivery::Park(Vec2 start) {
  _state = GhostDeliveryState::NotActive;
  StopMoving();
  GetNode().SetWorldPosition(OffStage(start, kParkingDistance));
  GetNode().rotation = 0;
  rotateTransform->position = Vec2{0};
  box->SetActive(true);
  auraEffect->SetActive(true);
}

Task GhostDelivery::Arrive(Vec2 start) {
  GetNode().SetWorldPosition(OffStage(start));
  // Switched on after the jump from the parking place, so that the jump draws no streak.
  trailRenderer->isEmitting = true;
  if (std::exchange(_isFirst, false)) {
    TutorialManager::Instance()->CheckEventTutorials(EventTutorialType::DeliveryMeow, GetNode(),
                                                     _duration, _touchCancel.Token());
  }
  onSfx->Play();
  co_await tween::Move(GetNode(), start, kApproachSeconds);
}

Task GhostDelivery::DriftTo(Vec2 target) {
  Node& node = GetNode();
  // At one unit a second.
  const float seconds = glm::distance(node.WorldPosition(), target);
  // Each tilt takes a third of the way: over 6 units it leans during the first 2 seconds and
  // straightens from second 4 to 6. Drifts of 1.2 seconds or less stay upright.
  if (const float tiltSeconds = seconds / 3; tiltSeconds > kShortestTiltSeconds) {
    tween::Rotate(node, node.WorldPosition().x < target.x ? -kTiltDegrees : kTiltDegrees,
                  tiltSeconds);
    tween::Rotate(node, 0, tiltSeconds).Delay(seconds - tiltSeconds);
  }
  tween::Move(node, target, seconds).Ease(Ease::InOutSine);
  // A tap ends this wait early with the move still running; DeliveryProcess then stops it.
  co_await WaitUntil([this, end = Time::Now() + seconds + random::Range(kRestSeconds)] {
    return Time::Now() > end || _state != GhostDeliveryState::CanTouch;
  });
}

Task GhostDelivery::Leave() {
  auraEffect->SetActive(false);
  _state = GhostDeliveryState::NotActive;
  const Vec2 here = GetNode().WorldPosition();
  const float side = visit::Side(here);
  tween::Rotate(GetNode(), -side * kTiltDegrees, kExitTiltSeconds);
  co_await tween::Move(GetNode(), OffStage(here), kExitUnitsPerSecond).SpeedBased();
  // Cleared and switched off before Park moves the ghost again.
  trailRenderer->Clear();
  trailRenderer->isEmitting = false;
}

void GhostDelivery::OnTouch() {
  if (_state != GhostDeliveryState::CanTouch) return;
  _touchCancel.Cancel();
  Open();
  _state = GhostDeliveryState::ReadyToGet;
}

void GhostDelivery::Open() { popUpDelivery->Open(); }

void GhostDelivery::OnGet(bool isAd) {
  services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::OnDeliveryMeow,
                                      {"Type", isAd ? "Ad" : "None"});
  Get(isAd);
}

Task GhostDelivery::Get(bool isAd) {
  auraEffect->SetActive(false);
  box->SetActive(false);
  // The bells do not depend on the ad being shown.
  if (isAd) Stage::Current().Find<services::AdMediationInit>()->CallShowRewardedAd();
  EventManager::TriggerEvent(ReceiveDeliveryEventMessage{});
  EventManager::TriggerEvent(DropsEventMessage{.CurrencyType = CurrencyType::Bell,
                                               .StartPos = GetNode().WorldPosition(),
                                               .Amount = isAd ? _adReward : _reward});
  _ghostVisual->OnHeartTouch();
  // The state stays ReadyToGet during this pause, which keeps the ghost from leaving until the
  // hand-over has been seen.
  co_await Delay(kHandOverSeconds);
  _state = GhostDeliveryState::NotActive;
}

}  // namespace game
