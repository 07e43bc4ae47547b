/*
 * Plays an effect by keeping a list of particles for each emitter and drawing those alive at
 * _clock. Play restarts the counts; Animate then advances the clock, lets Emit bear what is due,
 * and reports once when emission has ended and _lastDeath has passed. Birth times are calculated
 * from the count already emitted, so they do not depend on the frame rate. The effect is held by
 * reference and must outlive the system.
 */
#include "engine/particles/particle_system.h"

#include <climits>

#include "engine/assets/sprite.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec2 WorldPosition(const Particle& particle, const ParticleLook& look, const Emitter& emitter,
                   Vec2 nodePosition) {
  // A following particle moves with the node; others stay where they were born.
  return (emitter.follow ? nodePosition : particle.origin) + look.offset / kPixelsPerUnit;
}

}  // namespace

ParticleSystem::ParticleSystem(const Effect& effect) : _effect(effect) {
  // The life is copied so that SetStartLifetime leaves the shared effect alone.
  for (const Emitter& emitter : effect.emitters) _streams.push_back({emitter, emitter.life});
}

void ParticleSystem::Play() {
  for (Stream& stream : _streams) stream.emitted = 0;
  // Makes a birth look due at once, so the next Animate calls Emit, which finds the real times.
  _playedAt = _nextBirth = _clock;
  _isEmitting = _owesStopReport = true;
}

void ParticleSystem::StopAndClear() {
  Stop();
  for (Stream& stream : _streams) stream.particles.clear();
  // With nothing left to wait for, IsAlive is false at once; a report still owed comes in the next
  // Animate.
  _lastDeath = _clock;
}

std::optional<Vec2> ParticleSystem::FirstParticlePosition() const {
  const Stream& stream = _streams.front();
  // Particles stand in order of birth, so the first live one is the oldest.
  for (const Particle& particle : stream.particles) {
    if (!particle.IsAliveAt(_clock)) continue;
    return WorldPosition(particle, particle.LookAt(_clock, stream.emitter), stream.emitter,
                         GetNode().WorldPosition());
  }
  return std::nullopt;
}

void ParticleSystem::Draw(DrawContext& context) {
  if (_clock >= _lastDeath) return;
  for (const Stream& stream : _streams) {
    for (const Particle& particle : stream.particles) {
      if (!particle.IsAliveAt(_clock)) continue;
      const ParticleLook look = particle.LookAt(_clock, stream.emitter);
      const Vec2 position = WorldPosition(particle, look, stream.emitter, context.transform.origin);
      const Vec2 scale{look.width / look.sprite->size.x / kPixelsPerUnit};
      context.DrawSprite(*look.sprite, Affine::From(position, look.degrees, scale),
                         look.color * color);
    }
  }
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Animate() {
  if (!_owesStopReport) return;
  _clock += Time::Delta();
  // Emission comes before the check for the end, so births due in this frame are not lost.
  if (_isEmitting && _clock >= _nextBirth) Emit();
  // An infinite _nextBirth means that no stream has a birth left.
  if (!_effect.loop && std::isinf(_nextBirth) && _clock >= _playedAt + _effect.duration) Stop();
  if (IsAlive()) return;
  // Cleared before the call, since onStopped may call Play, which owes a new report.
  _owesStopReport = false;
  if (onStopped) onStopped();
}

void ParticleSystem::OnDisable() {
  StopAndClear();
  _owesStopReport = false;
}

std::optional<double> ParticleSystem::NextBirth(const Stream& stream) const {
  const Emitter& emitter = stream.emitter;
  // The whole burst shares one birth time.
  if (stream.emitted < emitter.burst) return _playedAt + emitter.delay;
  if (emitter.rate <= 0) return std::nullopt;
  // With a delay of 0.5, a burst of 3 and a rate of 4, the fourth particle is due at 0.5 + 1/4 =
  // 0.75 seconds.
  const double time =
      emitter.delay + static_cast<double>(stream.emitted - emitter.burst + 1) / emitter.rate;
  if (!_effect.loop && time > _effect.duration) return std::nullopt;
  return _playedAt + time;
}

void ParticleSystem::Emit() {
  _nextBirth = INFINITY;
  for (Stream& stream : _streams) {
    std::optional<double> birth = NextBirth(stream);
    // A long frame may bear several, each with its own birth time, so they do not appear bunched
    // together.
    for (; birth && *birth <= _clock; birth = NextBirth(stream)) Bear(stream, *birth);
    if (birth) _nextBirth = std::min(_nextBirth, *birth);
  }
}

void ParticleSystem::Bear(Stream& stream, double birth) {
  // The dead are swept out only when their room is needed.
  if (stream.particles.size() == stream.particles.capacity()) {
    // If none are dead, the push below enlarges the list. The sweep keeps the order that
    // FirstParticlePosition relies on.
    std::erase_if(stream.particles, [this](const Particle& old) { return !old.IsAliveAt(_clock); });
  }
  const Particle particle{.seed = static_cast<std::uint32_t>(random::Int(0, INT_MAX)),
                          .birth = birth,
                          .life = random::Range(stream.life),
                          .origin = stream.emitter.follow ? Vec2{0} : GetNode().WorldPosition()};
  stream.particles.push_back(particle);
  ++stream.emitted;
  // An earlier particle may outlive this one: deaths at 4 and then 3 leave it at 4.
  _lastDeath = std::max(_lastDeath, birth + particle.life);
}

}  // namespace engine
