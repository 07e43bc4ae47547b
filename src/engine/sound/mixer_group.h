#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A fader shared by the sources routed through it, reached as a named parameter in decibels.
class MixerGroup {
 public:
  static constexpr float kSilentDecibels = -80;
  static constexpr float kLoudestDecibels = 20;

  explicit MixerGroup(std::string volumeParameter);

  // A name that the group does not expose has no value, and setting it does nothing.
  std::optional<float> Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float decibels);

  // The fader as a factor.
  float Gain() const;

 private:
  std::string _volumeParameter;
  float _decibels = 0;
};

}  // namespace engine
