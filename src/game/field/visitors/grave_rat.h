#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/field/entity.h"

namespace audio {
class AudioObject;
}
namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

enum class GraveRatState { NotActive, CanTouch, Die };

// Runs over the lawn now and then. Each tap shakes golden fish out of it and makes it faster, until
// it is beaten or gets away.
class GraveRat : public Entity {
 public:
  // How high it comes in, just out of sight, on the left and on the right.
  std::array<float, 2> startHeights{};
  // The world points that it runs between.
  std::vector<engine::Vec2> wayPos;
  // What the tutorial's hand follows.
  engine::Node* pivotPos = nullptr;
  engine::ParticleSystem* aura = nullptr;
  engine::ParticleSystem* dieTail = nullptr;
  engine::ParticleSystem* hitVfx = nullptr;
  engine::ParticleSystem* dieVfx = nullptr;
  engine::Node* localMove = nullptr;
  // The pictures face left.
  engine::SpriteRenderer* spriteRenderer = nullptr;
  const engine::Sprite* normal = nullptr;
  const engine::Sprite* hit = nullptr;
  audio::AudioObject* onSfx = nullptr;
  audio::AudioObject* hitSfx = nullptr;
  audio::AudioObject* dieSfx = nullptr;

  void Initialize();
  void OnTouch() override;
  // Ends the wait for its next visit.
  void StartGraveRat() { _intervalTime = 0; }

  engine::Node& Pos() const { return *pivotPos; }
  GraveRatState State() const { return _state; }

 private:
  engine::Task Process();
  // Where it comes in on that side, and goes when it gets away: 0 is the left.
  engine::Vec2 StartPos(int side) const;
  void Appear(engine::Vec2 start);
  engine::Task RunTo(engine::Vec2 end);
  engine::Task Die();
  engine::Task RunAway();

  float _interval = 0;
  float _durationBase = 0;
  float _durationAdded = 0;
  float _speedBase = 0;
  float _speedAdded = 0;
  int _touchCount = 0;
  int _amountMin = 0;
  int _amountMax = 0;
  int _amountDie = 0;

  GraveRatState _state = GraveRatState::NotActive;
  int _currentTouch = 0;
  float _currentSpeed = 0;
  // The game times at which this visit and the wait for the next one end.
  double _currentDuration = 0;
  double _intervalTime = 0;
  bool _isFirst = true;
  engine::Tween _hop;
  engine::Tween _hitSequence;
  engine::CancellationSource _dieCancel;
};

}  // namespace game
