#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/particles/effect.h"
#include "engine/particles/particle.h"
#include "engine/render/drawable.h"

namespace engine {

// Plays an effect at its node, upright and at its own size whatever the node's turn and scale.
// Hiding it clears it, without a report.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(const Effect& effect);

  bool playOnEnable = false;
  // Called in the frame in which it has stopped emitting and its last particle is gone.
  std::function<void()> onStopped;

  // Emits from the start; live particles stay.
  void Play();
  // Stops emitting.
  void Stop() { _isEmitting = false; }
  void StopAndClear();
  bool IsAlive() const { return _isEmitting || _clock < _lastDeath; }

  // These two are about the first emitter only.
  void SetStartLifetime(float seconds) { _streams.front().life = {seconds, seconds}; }
  // Of the oldest live particle, in the world.
  std::optional<Vec2> FirstParticlePosition() const;

  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void Animate() override;
  void OnDisable() override;

 private:
  // One emitter at work.
  struct Stream {
    const Emitter& emitter;
    FloatRange life;
    std::int64_t emitted = 0;
    std::vector<Particle> particles = {};
  };

  std::optional<double> NextBirth(const Stream& stream) const;
  void Emit();
  void Bear(Stream& stream, double birth);

  const Effect& _effect;
  std::vector<Stream> _streams;
  double _clock = 0;
  double _playedAt = 0;
  double _nextBirth = 0;
  double _lastDeath = 0;
  bool _isEmitting = false;
  bool _owesStopReport = false;
};

}  // namespace engine
