#include "engine/core/random.h"

#include <random>

#include "engine/core/run.h"

namespace engine::random {
namespace {

// The standard fixes the generator's output but not the distributions', so those are done here.
struct Generator : std::mt19937 {};

}  // namespace

void Seed(std::uint32_t seed) { RunLocal<Generator>().seed(seed); }

float Range(float min, float max) {
  const double unit = static_cast<double>(RunLocal<Generator>()()) / Generator::max();
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Int(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(RunLocal<Generator>()() * count >> 32));
}

}  // namespace engine::random
