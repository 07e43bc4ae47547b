/*
 * Computes easing curves and finds them by name. The ends are settled before a formula is chosen,
 * and OutBack is InBack mirrored in both directions, as 1 - f(1 - t).
 */
#include "engine/tween/ease.h"

#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 before it rises: at t = 0.5 it is about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower parabolas.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // Each depth is the square of half the arc's width, such as 0.5 * 0.5 = 1/4, so neighbouring
  // arcs meet at exactly 1.
  const auto arc = [x](float middle, float depth) {
    return (x - middle) * (x - middle) + 1 - depth;
  };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 1 / 4.0f);
  if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
  return arc(2.625f, 1 / 64.0f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact; the elastic formula alone would end slightly off 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutBounce: return OutBounce(t);
    // A cosine of period 0.3 round 1, whose swing halves with every 0.1 of t.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear},        {"inQuad", Ease::InQuad},
      {"outQuad", Ease::OutQuad},      {"outCubic", Ease::OutCubic},
      {"inOutSine", Ease::InOutSine},  {"inBack", Ease::InBack},
      {"outBack", Ease::OutBack},      {"outBounce", Ease::OutBounce},
      {"outElastic", Ease::OutElastic}};
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace engine
