#include "game/field/ghost/ghost.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "game/field/ghost/ghost_entity_visual.h"
#include "game/field/ghost/ghost_movement.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/ui/hud/heart_bubble.h"

namespace game {

using namespace engine;

namespace {

constexpr int kWaypointCount = 4;
constexpr tween::PathOptions kPathOptions{.resolution = 10, .lookAhead = 0.1f};
// Of a path's time, at each end.
constexpr float kLeaningShare = 0.25f;
constexpr float kHopChance = 0.7f;
constexpr FloatRange kSecondsBeforeHop{0.1f, 0.2f};
constexpr float kHeartTouchSeconds = 1.5f;

}  // namespace

void Ghost::OnCreate() { _ghostVisual = &dynamic_cast<GhostEntityVisual&>(*visuals.at(0)); }

void Ghost::Initialize(int theme, const std::string& skinName) {
  _ghostVisual->SetSkin(theme, skinName);
}

Task Ghost::OnSpawn() { return _ghostVisual->OnSpawn(); }

void Ghost::StartProcess() {
  _currentState = GhostState::CanMove;
  if (ComboFeverManager::IsSuperFever()) OnDance();
  Wander();
}

void Ghost::SetSortingGroup(const std::string& layer) { sortingGroup->sortingLayer = layer; }

void Ghost::SetBubble(HeartBubble& bubble) {
  _currentBubble = bubble;
  SetState(GhostState::BubbleOn);
  StopMoving();
}

void Ghost::OnTouch() {
  if (_currentBubble && !_currentBubble->IsPop()) {
    _currentBubble->HeartTouch();
    if (_currentState == GhostState::BubbleOn) HeartTouch();
  } else if (_currentState == GhostState::CanMove || _currentState == GhostState::BubbleOn) {
    _ghostVisual->OnTouch();
  }
}

Task Ghost::HeartTouch() {
  _ghostVisual->OnHeartTouch();
  co_await Delay(kHeartTouchSeconds);
  SetState(GhostState::CanMove);
}

void Ghost::OnDance() {
  SetState(GhostState::DanceOn);
  StopMoving();
  Entity::OnDance();
}

void Ghost::OffDance() {
  SetState(GhostState::DanceOff);
  Entity::OffDance();
}

void Ghost::SetState(GhostState target) {
  using enum GhostState;
  if (_currentState == DanceOn) {
    if (target == DanceOff) _currentState = CanMove;
  } else if (_currentState == SpecialOn) {
    if (target == DanceOn) _currentState = DanceOn;
    if (target == SpecialOff) _currentState = CanMove;
  } else if (target != DanceOff && target != SpecialOff) {
    _currentState = target;
  }
}

void Ghost::StopMoving() { tween::KillAll(GetNode()); }

// After the path's tween has turned the node, so that the two never disagree for a frame.
void Ghost::LateUpdate() { rotateTransform->rotation = -GetNode().rotation * (1 - _rotatePercent); }

Task Ghost::Wander() {
  while (true) {
    co_await FlyAPath();
    while (_currentState != GhostState::CanMove || random::Value() < kHopChance) co_await Hop();
  }
}

Task Ghost::FlyAPath() {
  Node& node = GetNode();
  const auto waypoints = GhostMovement::GetRandomWaypoints(node.WorldPosition(), kWaypointCount);
  const float duration = GhostMovement::GetRandomMoveDuration();
  const float leaningSeconds = duration * kLeaningShare;
  Tween flight = tween::Path(node, waypoints, duration, kPathOptions).Ease(Ease::InOutSine);

  co_await SmoothRotate(/*isStart=*/true, leaningSeconds);
  co_await WaitUntil([this, end = Time::Now() + duration - 2 * leaningSeconds] {
    return Time::Now() > end || _currentState != GhostState::CanMove;
  });
  co_await SmoothRotate(/*isStart=*/false, leaningSeconds);
  // One that began while the cat was already busy is still under way, and would fight the hops.
  flight.Kill();
}

Task Ghost::Hop() {
  Node& node = GetNode();
  co_await Delay(random::Range(kSecondsBeforeHop));
  _ghostVisual->SetIdle(true);
  const Vec2 target = GhostMovement::GetRandomPosition(node.WorldPosition());
  co_await tween::Move(node, target, GhostMovement::GetRandomLocalMoveDuration());
  _ghostVisual->SetIdle(false);
}

Task Ghost::SmoothRotate(bool isStart, float duration) {
  const float to = isStart ? 1 : 0;
  co_await tween::Field(*this, _rotatePercent, 1 - to, to, duration).Ease(Ease::OutCubic);
}

}  // namespace game
