#pragma once

#include <cstdint>

#include "engine/particles/effect.h"

namespace engine {

struct ParticleLook {
  const Sprite* sprite;
  Color color;
  // Pixels from the point of emission.
  Vec2 offset;
  // Counter-clockwise.
  float degrees;
  float width;
};

// Nothing is simulated: a particle's look follows from its seed and its age, so one that is never
// drawn costs nothing between its birth and its death.
struct Particle {
  std::uint32_t seed;
  double birth;
  float life;
  // Where the node was at its birth, in the world.
  Vec2 origin;

  bool IsAliveAt(double time) const { return time < birth + life; }
  ParticleLook LookAt(double time, const Emitter& emitter) const;
};

}  // namespace engine
