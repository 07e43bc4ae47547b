#pragma once

#include <memory>
#include <vector>

#include "engine/host/host.h"

namespace engine {

class AudioSource;
class SoundCard;

// Where a run's audio sources sound. They keep the same time whatever the output, so the game
// behaves alike with and without one. The device must outlive its sources.
class SoundDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Speakers fall back to None where there is no sound card.
  explicit SoundDevice(SoundOutput output);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // Once a frame: moves every source on.
  void Update(float realSeconds);
  // A paused device is silent and its sources stand still.
  void SetPaused(bool isPaused);

  // What a loopback device has mixed since the last call, as interleaved stereo, full scale at 1.
  std::vector<float> TakeSamples();

 private:
  friend class AudioSource;

  void Record(float seconds);

  SoundOutput _output;
  std::unique_ptr<SoundCard> _card;
  std::vector<AudioSource*> _sources;
  bool _isPaused = false;
  std::vector<float> _recording;
  double _framesDue = 0;
};

}  // namespace engine
