#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

// Maps 0..1 to a curve from 0 to 1, which may overshoot on the way.
float Eased(Ease ease, float t);

// By its name in a rig: "linear", "outBack" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
