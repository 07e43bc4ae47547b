#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/sample_buffer.h"
#include "engine/sound/voice.h"

namespace engine {

// An open OpenAL device with its decoded clips. A process has one at a time.
class SoundCard {
 public:
  // Null where the machine has no sound.
  static std::unique_ptr<SoundCard> OpenSpeakers();
  // A card that sounds only into Render.
  static std::unique_ptr<SoundCard> OpenLoopback(int sampleRate);

  // Takes over the device and its current context.
  SoundCard(ALCdevice& device, ALCcontext& context);
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  // Music is streamed; a short clip is decoded once and kept.
  std::unique_ptr<Voice> NewVoice(const AudioClip& clip, double startSeconds);
  // Keeps a voice for a moment, so that it can die away.
  void Release(std::unique_ptr<Voice> voice);
  void Update(float realSeconds);

  // For speakers only.
  void SetPaused(bool isPaused);
  // For a loopback card only: mixes the next stretch of sound, as interleaved stereo.
  void Render(std::span<float> samples);

 private:
  struct ReleasedVoice {
    std::unique_ptr<Voice> voice;
    float secondsLeft = 0;
  };

  ALCdevice& _device;
  ALCcontext& _context;
  std::map<std::filesystem::path, SampleBuffer> _decoded;
  std::vector<ReleasedVoice> _released;
};

}  // namespace engine
