/*
 * Keeps a switch and a volume in step with the preferences and, if tied, with a mixer parameter.
 * The settings are references to the owner's fields, which may be changed directly, so the last
 * applied values are kept beside them and IsAltered compares the two.
 */
#include "audio/volume_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/storage/key_value_store.h"

namespace audio {
namespace {

using namespace engine;

constexpr float kDecibelSpan = MixerGroup::kLoudestDecibels - MixerGroup::kSilentDecibels;
constexpr float kVolumeTolerance = 0.0001f;

bool FloatEquals(float a, float b) { return std::abs(a - b) < kVolumeTolerance; }

}  // namespace

float VolumeChannel::NormaliseVolume(float decibels) {
  return (decibels - MixerGroup::kSilentDecibels) / kDecibelSpan;
}

void VolumeChannel::SetOn(bool isOn) { _settings.isOn = _appliedOn = isOn; }

void VolumeChannel::SetVolume(float volume) {
  _settings.volume = _appliedVolume = std::clamp(volume, 0.0f, 1.0f);
  if (!MixerVolume()) return;
  // A volume of 0.5 becomes 0.5 * 100 - 80 = -30 dB.
  _settings.mixerGroup->SetParameter(_settings.mixerParameter,
                                     _appliedVolume * kDecibelSpan + MixerGroup::kSilentDecibels);
}

bool VolumeChannel::IsAltered() const {
  // The last test catches a moved mixer; the tolerance absorbs the rounding of the decibel
  // conversion, which could otherwise look like a change.
  return _settings.isOn != _appliedOn || !FloatEquals(_settings.volume, _appliedVolume) ||
         !FloatEquals(WantedVolume(), _appliedVolume);
}

void VolumeChannel::Load(bool keepsVolume) {
  // The current setting is passed as the default, so it stays if nothing was saved.
  _settings.isOn = Preferences().GetInt(_settings.onKey, _settings.isOn) != 0;
  if (keepsVolume) return;
  const float saved = Preferences().GetFloat(_settings.volumeKey, _settings.volume);
  _settings.volume = std::clamp(saved, 0.0f, 1.0f);
  if (_settings.volume != saved) Preferences().ReportBadValue(_settings.volumeKey);
}

void VolumeChannel::Save() const {
  Preferences().Set(_settings.onKey, _settings.isOn ? 1 : 0);
  Preferences().Set(_settings.volumeKey, _settings.volume);
}

// The settings in memory stay, so the next Save writes them back.
void VolumeChannel::ClearSaved() const {
  Preferences().Delete(_settings.onKey);
  Preferences().Delete(_settings.volumeKey);
}

std::optional<float> VolumeChannel::MixerVolume() const {
  if (!_settings.mixerGroup || _settings.mixerParameter.empty()) return std::nullopt;
  const std::optional<float> decibels = _settings.mixerGroup->Parameter(_settings.mixerParameter);
  return decibels ? std::optional(NormaliseVolume(*decibels)) : std::nullopt;
}

}  // namespace audio
