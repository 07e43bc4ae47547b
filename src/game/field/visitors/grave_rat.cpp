/*
 * Drives a visitor that waits off stage, runs between way points while it can be tapped, and then
 * is knocked out or leaves. Process is one endless coroutine that owns this cycle, and OnTouch
 * steers it only through shared fields: the state, the speed and the end time. RunTo reads the
 * state and speed every frame, while the end time is looked at only between two runs. Initialize
 * has to come first, because it loads the tuning values and builds the hit animation that OnTouch
 * restarts.
 */
#include "game/field/visitors/grave_rat.h"

#include <utility>

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/field/entity_visual.h"
#include "game/field/visitors/visit.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace engine;
using data::DataConfig;

namespace {

// Half its width with its glow, and a little more.
constexpr float kReach = 1.7f;
constexpr float kParkingDistance = 4;
constexpr Vec2 kDropOffset{0, 1};
constexpr Vec2 kHop{0, 0.2f};
constexpr Vec2 kFlinch{0, 0.7f};
constexpr float kHopSeconds = 0.4f;

constexpr float kStunSeconds = 0.2f;
constexpr float kKnockOutSeconds = 1;
// Four full turns, so the body ends upright and the next visit needs no reset.
constexpr float kKnockOutDegrees = 1440;
constexpr float kKnockOutHeight = 5;
// Beyond where it comes in.
constexpr float kKnockOutDistance = 0.7f;

}  // namespace

void GraveRat::Initialize() {
  _interval = DataConfig::Get("graverat_cooltime");
  _durationBase = DataConfig::Get("graverat_duration");
  _durationAdded = DataConfig::Get("graverat_added_time");
  _speedBase = DataConfig::Get("graverat_speed");
  _speedAdded = DataConfig::Get("graverat_speed_weight");
  _touchCount = static_cast<int>(DataConfig::Get("graverat_touch_count"));
  _amountMin = static_cast<int>(DataConfig::Get("graverat_amount_min"));
  _amountMax = static_cast<int>(DataConfig::Get("graverat_amount_max"));
  _amountDie = static_cast<int>(DataConfig::Get("graverat_amount_die"));

  // Built once and left paused; OnTouch replays it for each tap that does not beat the rat.
  _hitSequence = tween::Sequence(*this)
                     .Append(tween::PunchPosition(visuals.at(0)->GetNode(), kFlinch, kHopSeconds,
                                                  {.vibrato = 5}))
                     .OnStart([this] { spriteRenderer->sprite = hit; })
                     .OnComplete([this] { spriteRenderer->sprite = normal; })
                     .Pause();
  Process();
}

Task GraveRat::Process() {
  co_await visit::IntroIsOver();
  while (true) {
    _state = GraveRatState::NotActive;
    // Die leaves the hit picture showing, so each round puts the normal one back.
    spriteRenderer->sprite = normal;
    const Vec2 start = StartPos(random::Int(0, 1));
    GetNode().SetWorldPosition(visit::Beyond(start, kParkingDistance));
    _intervalTime = Time::Now() + _interval;
    // The condition reads the field afresh, which lets StartGraveRat cut the wait short.
    co_await WaitUntil([this] { return Time::Now() > _intervalTime; });

    Appear(start);
    // A run under way is finished even when the time is up, so a visit can outlast its end time.
    while (Time::Now() < _currentDuration && _state == GraveRatState::CanTouch) {
      co_await RunTo(random::Pick(wayPos));
    }

    const bool isBeaten = _state == GraveRatState::Die;
    services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::OnGraveRat,
                                        {"Type", isBeaten ? "Defeat" : "Ignore"});
    const Task exit = isBeaten ? Die() : RunAway();
    co_await exit;
  }
}

// With the border at 10, side 0 gives x = -11.7 and side 1 gives 11.7.
Vec2 GraveRat::StartPos(int side) const {
  return {(side == 0 ? -1.0f : 1.0f) * visit::OffStageX(kReach), startHeights.at(side)};
}

void GraveRat::Appear(Vec2 start) {
  GetNode().SetWorldPosition(start);
  _state = GraveRatState::CanTouch;
  _currentTouch = 0;
  _currentSpeed = _speedBase;
  _currentDuration = Time::Now() + _durationBase;
  aura->Play();
  localMove->position = Vec2{0};
  _hop = tween::PunchPosition(*localMove, kHop, kHopSeconds, {.vibrato = 1}).LoopForever();

  // The flag is cleared as it is read, so only the first visit asks for the tutorial; Die cancels
  // its token.
  if (std::exchange(_isFirst, false)) {
    TutorialManager::Instance()->CheckEventTutorials(EventTutorialType::GraveRat, *pivotPos,
                                                     _durationBase, _dieCancel.Token());
  }
  onSfx->Play();
}

// By hand rather than by a tween, because a tap changes the speed on the way.
Task GraveRat::RunTo(Vec2 end) {
  const Vec2 start = GetNode().WorldPosition();
  const float length = glm::distance(start, end);
  spriteRenderer->flipX = start.x < end.x;
  float covered = 0;
  // The body runs at least once: if the end is where it already stands, it still waits a frame and
  // never divides by a zero length.
  do {
    covered += Time::Delta() * _currentSpeed;
    GetNode().SetWorldPosition(covered < length ? Lerp(start, end, covered / length) : end);
    co_await NextFrame();
  } while (covered < length && _state == GraveRatState::CanTouch);
}

Task GraveRat::Die() {
  _dieCancel.Cancel();
  EventManager::TriggerEvent(GraveRatDieEventMessage{});
  _hop.Complete();
  // Completing the sequence puts the normal picture back, so the hit one must be set after it.
  _hitSequence.Complete();
  spriteRenderer->sprite = hit;
  tween::PunchScale(*localMove, Vec2{0.5f}, kStunSeconds);
  co_await Delay(kStunSeconds);

  Node& body = visuals.at(0)->GetNode();
  tween::Field(body, body.rotation, 0, kKnockOutDegrees, kKnockOutSeconds).Ease(Ease::Linear);
  const Vec2 here = GetNode().position;
  // With the border at 10 this is 12.4, and the jump goes to -12.4 if the rat was left of the
  // middle.
  const float landing = visit::OffStageX(kReach) + kKnockOutDistance;
  co_await tween::LocalJump(GetNode(), visit::Abreast(here, landing), kKnockOutHeight,
                            kKnockOutSeconds)
      .Ease(Ease::Linear);
}

Task GraveRat::RunAway() {
  // Set before the first wait, so that OnTouch ignores taps during the escape.
  _state = GraveRatState::NotActive;
  const Vec2 exit = StartPos(GetNode().WorldPosition().x < 0 ? 0 : 1);
  spriteRenderer->flipX = exit.x > 0;
  co_await tween::Move(GetNode(), exit, 2 * _speedBase).SpeedBased();
  _hop.Complete();
  aura->Stop();
}

void GraveRat::OnTouch() {
  if (_state != GraveRatState::CanTouch) return;
  ++_currentTouch;
  // Worked out from the base speed, so taps add up and do not compound: base 2 and weight 0.1 give
  // 2.6 at the third tap.
  _currentSpeed = _speedBase * (1 + _speedAdded * static_cast<float>(_currentTouch));
  _currentDuration += _durationAdded;

  // The beating tap pays the fixed amount; the others stay below _amountMax, so a maximum of 6
  // drops at most 5.
  const bool isBeaten = _currentTouch >= _touchCount;
  EventManager::TriggerEvent(
      DropsEventMessage{.CurrencyType = CurrencyType::Fish,
                        .StartPos = GetNode().WorldPosition() + kDropOffset,
                        .Amount = isBeaten ? _amountDie : random::Int(_amountMin, _amountMax - 1)});
  hitSfx->Play();

  if (isBeaten) {
    aura->Stop();
    dieVfx->Play();
    dieTail->Play();
    dieSfx->Play();
    // This ends the loops in RunTo and Process, and Process then starts Die.
    _state = GraveRatState::Die;
  } else {
    hitVfx->Play();
    _hitSequence.Restart();
  }
}

}  // namespace game
