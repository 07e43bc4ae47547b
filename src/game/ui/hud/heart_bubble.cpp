/*
 * Keeps a bubble above its target until it is tapped or its time runs out, then pops it and
 * despawns it. A tap reaches the onTouch callback, but the waiting loop ends early only once
 * HeartTouch has set _isClick.
 */
#include "game/ui/hud/heart_bubble.h"

#include <utility>

#include "common/event_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr Vec2 kAboveTarget{0, 0.5f};

}  // namespace

void HeartBubble::OnCreate() {
  // Added once and reads _onTouch at the time of the tap, so each spawn can replace the callback
  // without adding a listener.
  button->AddListener([this] {
    if (_onTouch) _onTouch();
  });
}

Task HeartBubble::SpawnBubble(Ref<Node> target, std::function<float()> getDelay,
                              std::function<void()> onTouch, std::function<void()> onGet) {
  _onTouch = std::move(onTouch);
  // Clears _isClick before the loop; a bubble tapped in an earlier use would otherwise pop at
  // once.
  Appear();
  Tween fill = tween::Fill(*progressImage, 1, getDelay()).Ease(Ease::Linear);

  const double start = Time::Now();
  while (target && !_isClick) {
    GetNode().SetWorldPosition(target->WorldPosition() + kAboveTarget);
    // The delay is asked for again on each pass. If it drops from 10 to 4 five seconds in, the
    // bubble pops at the next check.
    if (Time::Now() >= start + getDelay()) break;
    co_await NextFrame();
  }
  // After a tap the gauge may still be filling, and the tween would go on writing to a despawned
  // bubble.
  fill.Kill();

  // If the target has gone, the bubble leaves without the effect and onGet is not called.
  if (target) {
    _isPop = true;
    fxHeartTouch.Spawn(*GetNode().Parent(), heartPos->WorldPosition());
    if (onGet) onGet();
  } else {
    log::Info("하트 버블 프로세스 중 테마이동/종료되어 버블 디스폰");
  }
  Despawn(*this);
}

void HeartBubble::HeartTouch() {
  // Two taps may fall before the pop; the bubble still counts as one.
  if (std::exchange(_isClick, true)) return;
  common::EventManager::TriggerEvent(common::HeartTapEventMessage{});
}

void HeartBubble::Appear() {
  _isPop = _isClick = false;
  progressImage->fillAmount = 0;
  bubbleRectTransform->scale = Vec2{0};
  tween::Scale(*bubbleRectTransform, 1, kOpenSeconds).Ease(Ease::OutBack);
}

}  // namespace game
