/*
 * Plays looping music on one source and moves between pieces by a progress value that Step
 * advances and ApplyMix turns into volumes. A linear fade uses the same source for both clips,
 * while a cross-fade brings in a second source that then replaces the first. Both end in SettleOn,
 * as an immediate change does, which clears the pending clip and sets progress to zero, ready for
 * the next transition.
 */
#include "audio/music_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace audio {
namespace {

using namespace engine;

constexpr float kMaxPitch = 3;

void Loop(AudioSource& source, const AudioClip& clip, float pitch, float position = 0) {
  source.loops = true;
  source.pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  source.Play(clip, position);
}

}  // namespace

void MusicPlayer::PlayBackgroundMusic(const AudioClip& clip, float pitch, float position) {
  // Settling first drops a half-faded volume and any second source before the clip starts.
  SettleOn(&clip);
  Loop(*_musicSource, clip, pitch, position);
}

void MusicPlayer::BeginTransition(const AudioClip& clip, MusicTransition transition, float duration,
                                  float pitch) {
  if (&clip == _backgroundMusic.currentClip) return;
  if (_backgroundMusic.nextClip) {
    log::Warning(
        "Trying to perform a transition on the background music while one is still active");
    return;
  }
  _backgroundMusic.nextClip = &clip;
  _backgroundMusic.transitionDuration = duration;
  if (transition == MusicTransition::EaseCrossFade) {
    _crossfadeSource = std::make_unique<AudioSource>();
    // Progress is still 0, so this silences the new source before it starts.
    ApplyMix();
    Loop(*_crossfadeSource, clip, pitch);
  }
}

void MusicPlayer::Stop() {
  if (!IsPlaying()) return;
  _musicSource->Stop();
  SettleOn(nullptr);
}

void MusicPlayer::Pause() {
  _musicSource->Pause();
  if (_crossfadeSource) _crossfadeSource->Pause();
}

void MusicPlayer::Resume() {
  _musicSource->Resume();
  if (_crossfadeSource) _crossfadeSource->Resume();
}

void MusicPlayer::SetMix(float volume, bool isMuted, const MixerGroup* output) {
  _volume = volume;
  _isMuted = isMuted;
  _output = output;
  ApplyMix();
}

void MusicPlayer::Step(float seconds) {
  // Progress stands still while the main source is not playing, so a paused transition goes on
  // from where it was.
  if (!_backgroundMusic.nextClip || !IsPlaying()) return;
  _progress += seconds / _backgroundMusic.transitionDuration;
  ApplyMix();
  if (_crossfadeSource) {
    CrossFadeBackgroundMusic();
  } else {
    FadeOutFadeInBackgroundMusic();
  }
}

void MusicPlayer::FadeOutFadeInBackgroundMusic() {
  // The clip check starts the new piece once, not at every step from 1 to 2.
  if (_progress >= 1 && _musicSource->Clip() != _backgroundMusic.nextClip)
    _musicSource->Play(*_backgroundMusic.nextClip);
  if (_progress < 2) return;
  _musicSource->pitch = 1;
  SettleOn(_backgroundMusic.nextClip);
}

// The second source takes over as it is, since starting the clip anew at its position would be
// heard.
void MusicPlayer::CrossFadeBackgroundMusic() {
  if (_progress < 1) return;
  _musicSource = std::move(_crossfadeSource);
  SettleOn(_backgroundMusic.nextClip);
}

void MusicPlayer::SettleOn(const AudioClip* clip) {
  _backgroundMusic.currentClip = clip;
  _backgroundMusic.nextClip = nullptr;
  _crossfadeSource.reset();
  _progress = 0;
  ApplyMix();
}

void MusicPlayer::ApplyMix() {
  const auto mix = [this](AudioSource& source, float share) {
    source.volume = _volume * std::min(share, 1.0f);
    source.isMuted = _isMuted;
    source.output = _output;
  };
  // The linear fade falls and rises again: progress 0.25 gives a share of 0.75, 1 gives silence
  // and 1.5 gives 0.5. In a cross-fade at 0.25, the new source has 0.25.
  mix(*_musicSource, std::abs(1 - _progress));
  if (_crossfadeSource) mix(*_crossfadeSource, _progress);
}

}  // namespace audio
