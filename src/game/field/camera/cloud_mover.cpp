/*
 * Gives each cloud its own endless coroutine, which draws an end and a duration for every leg. A
 * cloud that draws the end it is at rests there.
 */
#include "game/field/camera/cloud_mover.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

void CloudMover::OnCreate() {
  for (Node* cloud : clouds) Drift(cloud);
}

Task CloudMover::Drift(Node* cloud) {
  while (true) {
    const float seconds = random::Range(minSpeed, maxSpeed);
    co_await tween::LocalMoveX(*cloud, random::Flip() ? posR : posL, seconds).Ease(Ease::Linear);
  }
}

}  // namespace game
