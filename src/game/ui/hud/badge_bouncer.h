#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace game {

// Marks a notification badge. One loop pulses all the visible ones in step.
class BadgeBouncer : public engine::Component {
 public:
  // Grows them to `scaler` in `duration` seconds and back, until the token is cancelled.
  static void BounceAll(float scaler, float duration, engine::CancellationToken ct);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
