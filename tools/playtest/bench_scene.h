#pragma once

#include "engine/render/surface.h"
#include "playtest/bench_meters.h"
#include "playtest/session.h"

namespace playtest::bench {

struct FrameCost {
  // Logic, saves, sound and vertices.
  Cost own;
  // Until the last pixel was painted.
  Cost whole;
  int drawCalls = 0;
  int quads = 0;
};

// Runs one frame and draws it to its end.
FrameCost DrawFrame(Session& session, engine::Surface& surface);

// The game at its busiest: one super fever after another in a full theme, with all four special
// cat spirits and ten taps a second.
class BusiestScene {
 public:
  // Writes the save and leaves the game closed.
  static void Prepare(Session& session);

  // Starts the game, and plays until the field is full and the first skills are due.
  explicit BusiestScene(Session& session);

  // To be called before each frame.
  void Stir();
  void Play(float seconds);

 private:
  Session& _session;
  int _frames = 0;
};

}  // namespace playtest::bench
