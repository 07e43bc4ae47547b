/*
 * Stores a fader in decibels, clamped on writing, and turns it into a factor on reading.
 */
#include "engine/sound/mixer_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

MixerGroup::MixerGroup(std::string volumeParameter)
    : _volumeParameter(std::move(volumeParameter)) {}

std::optional<float> MixerGroup::Parameter(std::string_view name) const {
  return name == _volumeParameter ? std::optional(_decibels) : std::nullopt;
}

void MixerGroup::SetParameter(std::string_view name, float decibels) {
  if (name == _volumeParameter) _decibels = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
}

float MixerGroup::Gain() const {
  // The lowest setting is true silence, where the formula would give 0.0001. 20 decibels give 10.
  return _decibels <= kSilentDecibels ? 0 : std::pow(10.0f, _decibels / 20);
}

}  // namespace engine
