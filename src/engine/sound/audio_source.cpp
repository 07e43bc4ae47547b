/*
 * Keeps the clip's time by itself in Advance, so that playing ends or loops alike with or without
 * a voice. Play asks the card for a voice, UpdateVoice passes the fields on to it, and RingOut
 * hands it back to the card. The clip is not owned and must outlive its playing.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/mixer_group.h"
#include "engine/sound/sound_card.h"
#include "engine/sound/sound_device.h"

namespace engine {

AudioSource::AudioSource() : _device(App::Current().Sound()) { _device._sources.push_back(this); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(_device._sources, this);
}

void AudioSource::Play(const AudioClip& clip, float startSeconds) {
  Stop();
  _clip = &clip;
  _state = State::Playing;
  // A start of 5 seconds in a 2-second clip wraps to 1.
  _position = std::fmod(std::max(startSeconds, 0.0f), clip.Length());
  if (_device._card) _voice = _device._card->NewVoice(clip, _position);
  UpdateVoice();
}

void AudioSource::Stop() {
  if (_voice) _voice->FadeOut();
  RingOut();
}

void AudioSource::RingOut() {
  _state = State::Stopped;
  _position = 0;
  // A voice exists only if there is a card.
  if (_voice) _device._card->Release(std::move(_voice));
}

void AudioSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::Resume() {
  if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::UpdateVoice() {
  if (!_voice) return;
  const float gain = std::max(volume, 0.0f) * (output ? output->Gain() : 1);
  _voice->Update({.gain = isMuted ? 0 : gain,
                  .pitch = std::max(pitch, 0.0f),
                  .loops = loops,
                  .isPaused = !IsPlaying() || pitch <= 0});
}

void AudioSource::Advance(float seconds) {
  if (!IsPlaying()) return;
  _position += seconds * std::max(pitch, 0.0f);
  if (_position < _clip->Length()) return;
  if (loops) {
    // Keeps the overshoot: 2.25 in a 2-second clip becomes 0.25.
    _position = std::fmod(_position, _clip->Length());
  } else {
    RingOut();
  }
}

}  // namespace engine
