#pragma once

#include <cstdint>

namespace engine {

struct FloatRange {
  float min = 0;
  float max = 0;
};

// The run's random numbers. The same seed gives the same numbers on every platform.
namespace random {

void Seed(std::uint32_t seed);

// Both ends are included.
float Range(float min, float max);
inline float Range(FloatRange range) { return Range(range.min, range.max); }
int Int(int min, int max);

inline float Value() { return Range(0, 1); }
inline bool Flip() { return Int(0, 1) == 1; }

template <class List>
const auto& Pick(const List& list) {
  return list.at(Int(0, static_cast<int>(list.size()) - 1));
}

}  // namespace random
}  // namespace engine
