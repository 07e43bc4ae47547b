#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sound/mixer_group.h"

namespace audio {

// What music and effects have in common: a switch and a volume that are kept in the preferences and
// may be tied to a mixer parameter. It works on the audio manager's own settings.
class VolumeChannel {
 public:
  struct Settings {
    bool& isOn;
    float& volume;
    engine::MixerGroup*& mixerGroup;
    const std::string& mixerParameter;
    std::string_view onKey;
    std::string_view volumeKey;
  };

  explicit VolumeChannel(Settings settings) : _settings(settings) {}

  // From decibels to a volume: -80 dB is 0, 0 dB is 0.8 and +20 dB is 1.
  static float NormaliseVolume(float decibels);

  void SetOn(bool isOn);
  void SetVolume(float volume);
  // Whether a setting or the mixer parameter was changed other than through the two above.
  bool IsAltered() const;
  // The mixer wins over the setting.
  float WantedVolume() const { return MixerVolume().value_or(_settings.volume); }

  void Load(bool keepsVolume);
  void Save() const;
  void ClearSaved() const;

 private:
  std::optional<float> MixerVolume() const;

  Settings _settings;
  bool _appliedOn = false;
  float _appliedVolume = 0;
};

}  // namespace audio
