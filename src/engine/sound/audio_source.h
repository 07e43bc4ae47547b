#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {

class AudioClip;
class MixerGroup;
class SoundDevice;
class Voice;

// Plays one clip at a time, in plain stereo. A change to a field is heard from the next frame on.
class AudioSource : public Object {
 public:
  float volume = 1;
  // Speed and pitch as a factor; at zero or below the sound stands still.
  float pitch = 1;
  bool isMuted = false;
  bool loops = false;
  const MixerGroup* output = nullptr;

  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  void Play(const AudioClip& clip, float startSeconds = 0);
  void Stop();
  // Stops a clip whose time is up. The speakers lag behind the frame clock, and what they have yet
  // to play of it is still heard.
  void RingOut();
  // Pause acts only on a playing source and Resume only on a paused one.
  void Pause();
  void Resume();

  bool IsPlaying() const { return _state == State::Playing; }
  bool IsStopped() const { return _state == State::Stopped; }
  // The clip last played, if any.
  const AudioClip* Clip() const { return _clip; }
  // In seconds from the clip's start.
  float Position() const { return static_cast<float>(_position); }

 private:
  friend class SoundDevice;

  enum class State { Stopped, Playing, Paused };

  void UpdateVoice();
  void Advance(float seconds);

  SoundDevice& _device;
  State _state = State::Stopped;
  const AudioClip* _clip = nullptr;
  double _position = 0;
  std::unique_ptr<Voice> _voice;
};

}  // namespace engine
