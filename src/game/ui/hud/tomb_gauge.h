#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class ParticleSystem;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

// Counts tomb taps toward the next combo, and drains during a super fever.
class TombGauge : public engine::Component {
 public:
  // As wide as the bar and scaled on x, so that its right edge marks the fill's end.
  engine::Node* tipRectTransform = nullptr;
  engine::Image* fillImage = nullptr;
  engine::Image* flowImage = nullptr;
  engine::Text* counterText = nullptr;
  const engine::Sprite* noramlBar = nullptr;
  const engine::Sprite* feverBar = nullptr;
  engine::ParticleSystem* fullChargeVfx = nullptr;
  engine::ParticleSystem* chargeVfx = nullptr;
  engine::Node* outlineGlowVfx = nullptr;
  engine::Node* decreaseVfx = nullptr;

  void Initialize(int target);
  // During a super fever the count is only kept, and shown when the drain ends.
  void Count(int n, bool isSuper);
  // Ends normally, with the gauge back in its everyday look, also when the token is cancelled.
  engine::Task Fever(float duration, engine::CancellationToken token);

 private:
  void SetFeverLook(bool isFever);
  void ShowCount();
  void ShowFill(float amount);

  int _current = 0;
  int _target = 1;
};

}  // namespace game
