/*
 * Works out how a particle looks at a given moment from its seed, age and emitter, with no state
 * kept between frames. LookAt makes new Dice from the seed on each call, so the same rolls come
 * out in the same order; Fly turns the launch into a position and velocity, and OverLife fades and
 * scales by age. A roll made only at some ages would shift those after it and make the particle
 * jump.
 */
#include "engine/particles/particle.h"

namespace engine {
namespace {

// The same numbers every time it is made from the same seed (SplitMix64).
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _state(seed) {}

  // From 0 to just below 1.
  float Roll() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 24 bits fit a float exactly, so the greatest result is 1 - 2^-24 and is never
    // rounded up to 1.
    return static_cast<float>(bits >> 40) * 0x1p-24f;
  }
  float Roll(FloatRange range) { return Lerp(range.min, range.max, Roll()); }

  template <class T>
  const T& Pick(const std::vector<T>& list) {
    // The list must not be empty. A roll of 0.5 among three elements gives 1.5, so index 1.
    return list[static_cast<std::size_t>(double{Roll()} * static_cast<double>(list.size()))];
  }

 private:
  std::uint64_t _state;
};

struct Flight {
  Vec2 travelled;
  Vec2 velocity;
};

// The exact solution for a constant pull and a drag in proportion to the speed.
Flight Fly(Vec2 launch, Vec2 pull, float lossPerSecond, float age) {
  constexpr float kNegligibleLoss = 0.01f;
  constexpr float kGreatestLoss = 0.9999f;
  // Without drag the damping would be zero, and the formulas below divide by it.
  if (lossPerSecond < kNegligibleLoss)
    return {(launch + pull * age * 0.5f) * age, launch + pull * age};
  // The loss is the share of speed gone after a second: 0.75 gives a damping of 1.386, which keeps
  // 0.25 after one second and 0.0625 after two. A loss of 1 would make it infinite, hence the cap.
  const float damping = -std::log(1 - std::min(lossPerSecond, kGreatestLoss));
  const float kept = std::exp(-damping * age);
  // The velocity at which drag cancels the pull; the launch decays towards it.
  const Vec2 terminal = pull / damping;
  return {terminal * age + (launch - terminal) * (1 - kept) / damping,
          terminal + (launch - terminal) * kept};
}

float OverLife(const std::vector<float>& factors, float share) {
  // The factors are spread evenly over the life: {0, 1, 0} at a share of 0.25 lies halfway between
  // the first two and gives 0.5.
  const float along = Clamp01(share) * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<std::size_t>(along);
  const std::size_t after = std::min(before + 1, factors.size() - 1);
  return Lerp(factors[before], factors[after], along - static_cast<float>(before));
}

}  // namespace

ParticleLook Particle::LookAt(double time, const Emitter& emitter) const {
  // Subtracted as doubles, so that a long-running clock does not make the age coarse.
  const auto age = static_cast<float>(time - birth);
  Dice dice(seed);

  // Turns a clockwise angle from straight up into a counter-clockwise one from the right: 0
  // becomes 90.
  const Vec2 heading = Direction(Radians(90 - dice.Roll(emitter.angle)));
  const Vec2 inArea = (Vec2{dice.Roll(), dice.Roll()} - 0.5f) * emitter.area;
  const Vec2 start = emitter.offset + inArea + heading * dice.Roll(emitter.radius);
  const Vec2 launch = heading * dice.Roll(emitter.speed);
  const Vec2 pull{0, -dice.Roll(emitter.gravity)};
  const Flight flight = Fly(launch, pull, dice.Roll(emitter.drag), age);
  // The rolled phase keeps particles from swaying in step.
  const float sway = emitter.sway.x * std::sin(2 * kPi * (emitter.sway.y * age + dice.Roll()));

  float degrees = -dice.Roll(emitter.rotation);
  degrees -= dice.Roll(emitter.spin) * age;
  if (emitter.align) {
    // A particle at rest has no direction of motion, so it points along its heading.
    const Vec2 motion = flight.velocity == Vec2{0} ? heading : flight.velocity;
    degrees += Degrees(std::atan2(motion.y, motion.x)) - 90;
  }
  return {.sprite = dice.Pick(emitter.sprites),
          .color = dice.Pick(emitter.colors).WithAlpha(OverLife(emitter.alphaOverLife, age / life)),
          .offset = start + flight.travelled + Vec2{sway, 0},
          .degrees = degrees,
          .width = dice.Roll(emitter.size) * OverLife(emitter.sizeOverLife, age / life)};
}

}  // namespace engine
