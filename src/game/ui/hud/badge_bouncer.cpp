/*
 * Pulses the badges from one shared tween instead of one each. Badges enter a per-run list at
 * creation and leave it on destruction, and every tween update walks that list. A badge created in
 * the middle of a pulse therefore takes on the current scale and stays in step.
 */
#include "game/ui/hud/badge_bouncer.h"

#include <vector>

#include "engine/core/run.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

// Outlives every badge's scene, so it also owns the loop.
struct Badges : Object {
  std::vector<BadgeBouncer*> list;
};

Tween Swell(const Badges& badges, float from, float to, float seconds) {
  return tween::Value(badges, from, to, seconds, [&badges](float scale) {
    for (BadgeBouncer* badge : badges.list) {
      if (badge->IsLive()) badge->GetNode().scale = Vec2{scale};
    }
  });
}

Task Pulse(const Badges& badges, float scaler, float duration, CancellationToken token) {
  while (!token.IsCancelled()) {
    // A full pulse takes twice `duration`: with 0.5 it lasts one second.
    co_await Swell(badges, 1, scaler, duration).Await(token);
    co_await Swell(badges, scaler, 1, duration).Await(token);
  }
}

}  // namespace

void BadgeBouncer::BounceAll(float scaler, float duration, CancellationToken ct) {
  Pulse(RunLocal<Badges>(), scaler, duration, std::move(ct));
}

void BadgeBouncer::OnCreate() { RunLocal<Badges>().list.push_back(this); }

// The list holds plain pointers, so a destroyed badge must leave it before the next update.
void BadgeBouncer::OnDestroy() { std::erase(RunLocal<Badges>().list, this); }

}  // namespace game
