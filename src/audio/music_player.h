#pragma once

#include <memory>

#include "audio/music_transition.h"
#include "engine/sound/audio_source.h"

namespace audio {

// The music that plays, and the piece that a transition is bringing in. Whether that transition
// is a cross-fade is told by the second source, which only a cross-fade has.
struct BackgroundMusic {
  const engine::AudioClip* currentClip = nullptr;
  const engine::AudioClip* nextClip = nullptr;
  float transitionDuration = 0;
};

// The audio manager's looping music, and the transitions from one piece to the next.
class MusicPlayer {
 public:
  // Whether asking for this clip would change nothing. The clip that is on its way out can still
  // be cut back to.
  bool IsSettledOn(const engine::AudioClip& clip) const {
    return &clip == _backgroundMusic.currentClip && !_backgroundMusic.nextClip;
  }

  // At once, ending any transition.
  void PlayBackgroundMusic(const engine::AudioClip& clip, float pitch, float position);
  // Refused with a warning while another runs. Only a cross-fade uses the pitch.
  void BeginTransition(const engine::AudioClip& clip, MusicTransition transition, float duration,
                       float pitch);
  void Stop();
  void Pause();
  void Resume();

  void SetMix(float volume, bool isMuted, const engine::MixerGroup* output);
  void Step(float seconds);

  bool IsPlaying() const { return _musicSource->IsPlaying(); }
  // During a transition, the clip that is on its way out.
  const engine::AudioClip* CurrentClip() const { return _backgroundMusic.currentClip; }

 private:
  void FadeOutFadeInBackgroundMusic();
  void CrossFadeBackgroundMusic();
  void SettleOn(const engine::AudioClip* clip);
  void ApplyMix();

  std::unique_ptr<engine::AudioSource> _musicSource = std::make_unique<engine::AudioSource>();
  std::unique_ptr<engine::AudioSource> _crossfadeSource;
  BackgroundMusic _backgroundMusic;
  // In durations: at 1 the old music is silent, and at 2 a linear fade has brought the new one in.
  float _progress = 0;
  float _volume = 1;
  bool _isMuted = false;
  const engine::MixerGroup* _output = nullptr;
};

}  // namespace audio
