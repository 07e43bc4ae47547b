/*
 * Moves one reward piece in two stages: a short spring out of the start point, then a curved
 * flight to the counter of its currency. The turns run alongside the moves and last as long, so
 * only the moves are awaited. The reward callback runs on arrival, just before the piece goes back
 * to the pool.
 */
#include "game/field/drops/flying_collecting.h"

#include "audio/audio_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSecondsBetweenPieces = 0.01f;
constexpr float kPopSeconds = 0.2f;
constexpr FloatRange kSwingOut{0.5f, 1.0f};
constexpr FloatRange kFlightSeconds{1.0f, 1.5f};

float RandomTurn(bool isOnTheLeft) {
  return static_cast<float>(isOnTheLeft ? random::Int(45, 358) : random::Int(-359, 44));
}

}  // namespace

Task FlyingCollecting::Pop(Vec2 startPos, int i, float step, std::function<void()> onGet,
                           float distance) {
  Node& node = GetNode();
  // Staggers the burst: piece 10 leaves 0.1 seconds after piece 0.
  co_await Delay(static_cast<float>(i) * kSecondsBetweenPieces);
  node.SetActive(true);
  node.SetWorldPosition(startPos);

  // With a step of a quarter of pi, piece 2 leaves at half pi, straight along the second axis.
  const Vec2 direction =
      Direction(step == 0 ? random::Range(0, 2 * kPi) : static_cast<float>(i) * step);
  const Vec2 popPoint = startPos + direction * random::Range(0, distance);
  if (isRotate) tween::Rotate(node, RandomTurn(popPoint.x < 0), kPopSeconds);
  co_await tween::Move(node, popPoint, kPopSeconds).Ease(popCurve);

  // Lies further out in the same direction, so the path swings away before it turns to the
  // counter.
  const Vec2 swing = popPoint + direction * random::Range(kSwingOut);
  const Vec2 counter = GameManager::Instance()->GetIconPosition(type);
  const float seconds = random::Range(kFlightSeconds);
  if (isRotate) tween::Rotate(node, 0, seconds);
  co_await tween::Path(node, {swing, counter}, seconds).Ease(moveCurve);

  if (drainSfx) drainSfx->Play();
  if (drainFx) drainFx.Spawn(*node.Parent(), counter);
  if (onGet) onGet();
  Despawn(*this);
}

void FlyingCollecting::ChangeSprite(const Sprite* sprite) { spriteRenderer->sprite = sprite; }

}  // namespace game
