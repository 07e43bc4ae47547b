#pragma once

#include "engine/host/input.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Turns the finger into taps on what stands on the field, and sweeps up the fish it passes.
class TapManager : public engine::Component {
 public:
  engine::Template<engine::ParticleSystem> touchVfx;
  // How many tomb taps one touch counts for.
  int tapAmount = 1;

 private:
  void Update() override;
  void OnTouch(const engine::Touch& touch);

  double _nextTime = 0;
};

}  // namespace game
