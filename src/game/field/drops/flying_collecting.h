#pragma once

#include <functional>

#include "common/enums.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace audio {
class AudioObject;
}
namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// One piece of a reward: it springs out of a point and flies to its currency's counter.
class FlyingCollecting : public engine::Component {
 public:
  common::CurrencyType type{};
  bool isRotate = false;
  engine::Ease popCurve = engine::Ease::OutQuad;
  engine::Ease moveCurve = engine::Ease::InQuad;
  // These two may be left out.
  engine::Template<engine::ParticleSystem> drainFx;
  audio::AudioObject* drainSfx = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;

  // Piece i leaves at the angle i * step (radians), or anywhere if step is 0, and springs up to
  // `distance` far. It runs `onGet` on arrival and returns to the pool.
  engine::Task Pop(engine::Vec2 startPos, int i, float step, std::function<void()> onGet,
                   float distance);

  void ChangeSprite(const engine::Sprite* sprite);
};

}  // namespace game
