#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/node_traits.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
// The furthest that the content can be pulled past an end.
constexpr float kGreatestStretch = 160;
// Each is the rate of an exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakePastEnd = 35;
constexpr float kSpringBack = 12;
constexpr float kVelocityMemory = 25;

constexpr float kGreatestSpeed = 4000;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.5f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far the content follows a pull past an end, and the pull that a stretch stands for.
float Stretch(float pull) { return pull / (1 + std::abs(pull) / kGreatestStretch); }
float Pull(float stretch) {
  return stretch / std::max(1 - std::abs(stretch) / kGreatestStretch, 0.1f);
}

}  // namespace

float ScrollView::MaxOffset() const {
  return std::max(0.0f, content->LocalRect().Size().y - GetNode().LocalRect().Size().y);
}

void ScrollView::OnBeginDrag(Vec2 screenPoint) {
  if (!content) return;
  const float inside = Clamped(content->position.y);
  _grip = inside + Pull(content->position.y - inside) - FingerHeight(screenPoint);
}

void ScrollView::OnDrag(Vec2 screenPoint) {
  if (!_grip) return;
  const float wanted = *_grip + FingerHeight(screenPoint);
  content->position.y = Clamped(wanted) + Stretch(wanted - Clamped(wanted));
}

void ScrollView::OnEndDrag() {
  _grip.reset();
  // Or the drag's last step would pass for game code setting the offset.
  if (content) _lastOffset = content->position.y;
}

void ScrollView::OnWheel(float notches) {
  if (content && !_grip) content->position.y = Clamped(content->position.y - notches * kWheelStep);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  const float moved = content->position.y - _lastOffset;
  if (_grip) {
    const float speed = std::clamp(moved / seconds, -kGreatestSpeed, kGreatestSpeed);
    _velocity = Lerp(speed, _velocity, Decay(kVelocityMemory, seconds));
  } else {
    // Whoever sets the offset wants it to stay there.
    if (moved != 0) _velocity = 0;
    Coast(seconds);
  }
  _lastOffset = content->position.y;
}

void ScrollView::OnDisable() {
  _grip.reset();
  _velocity = 0;
}

void ScrollView::Describe(NodeTraits& traits) { traits.isRaycastTarget = true; }

float ScrollView::FingerHeight(Vec2 screenPoint) const {
  const Camera* camera = Camera::For(GetNode());
  if (!camera) return screenPoint.y;
  return (GetNode().WorldTransform().Inverse() * camera->ScreenToWorld(screenPoint)).y;
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

void ScrollView::Coast(float seconds) {
  const float offset = content->position.y + _velocity * seconds;
  const float inside = Clamped(offset);
  const float excess = (offset - inside) * Decay(kSpringBack, seconds);
  content->position.y = std::abs(excess) < kRestingDistance ? inside : inside + excess;
  _velocity *= Decay(offset == inside ? kFriction : kBrakePastEnd, seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
}

}  // namespace engine
