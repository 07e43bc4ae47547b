#pragma once

#include "engine/core/math.h"
#include "game/field/ghost/ghost.h"

namespace audio {
class AudioObject;
}
namespace engine {
class TrailRenderer;
}

namespace game {

class PopUpDelivery;

enum class GhostDeliveryState { NotActive, CanTouch, ReadyToGet };

// Flies in now and then with a parcel of bells, and hands it over when tapped.
class GhostDelivery : public Ghost {
 public:
  PopUpDelivery* popUpDelivery = nullptr;
  engine::TrailRenderer* trailRenderer = nullptr;
  engine::Node* box = nullptr;
  engine::Node* auraEffect = nullptr;
  audio::AudioObject* onSfx = nullptr;

  void Initialize();
  void OnTouch() override;
  // Ends the wait for its next visit.
  void StartDelivery() { _intervalTime = 0; }
  void Open();

  GhostDeliveryState DeliveryState() const { return _state; }

 private:
  engine::Task DeliveryProcess();
  void Park(engine::Vec2 start);
  engine::Task Arrive(engine::Vec2 start);
  engine::Task DriftTo(engine::Vec2 target);
  engine::Task Leave();
  void OnGet(bool isAd);
  engine::Task Get(bool isAd);

  float _interval = 0;
  float _duration = 0;
  int _reward = 0;
  int _adReward = 0;

  GhostDeliveryState _state = GhostDeliveryState::NotActive;
  double _intervalTime = 0;
  bool _isFirst = true;
  engine::CancellationSource _touchCancel;
};

}  // namespace game
