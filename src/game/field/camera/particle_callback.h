#pragma once

#include "engine/scene/component.h"

namespace game {

enum class CallbackType { Despawn, Inactive, Destroy };

// Puts its node away when the particle system on it has stopped.
class ParticleCallback : public engine::Component {
 public:
  explicit ParticleCallback(CallbackType type) : callbackType(type) {}

  CallbackType callbackType;

 private:
  void OnCreate() override;
  void OnStopped();
};

}  // namespace game
