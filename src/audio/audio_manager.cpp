/*
 * Turns requests for sounds into work for one music player and a set of reusable voices. An
 * effect's voice moves from the pool to the playing list when it starts, and back when it ends or
 * all effects are stopped. The setters apply a setting to the sources at once, while fields or
 * mixer parameters changed directly are picked up by LateUpdate. Pooled voices have no source, so
 * mixing, pausing and resuming must go through the playing list alone.
 */
#include "audio/audio_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace audio {

using namespace engine;

void AudioManager::OnCreate() {
  // Load fills the settings but leaves the channels' applied values alone, so any difference makes
  // the first LateUpdate run the setters.
  _musicChannel.Load(useMusicVolOnStart);
  _sfxChannel.Load(useSfxVolOnStart);
  MixMusic();
}

void AudioManager::LateUpdate() {
  // Voices go first, so a setting that an ended voice's callback changes is applied in this same
  // frame.
  ManageSoundEffects();
  if (IsMusicAltered()) {
    ToggleBGMMute(musicOn);
    SetBGMVolume(_musicChannel.WantedVolume());
  }
  if (IsSoundFxAltered()) {
    ToggleSfxMute(soundFxOn);
    SetSfxVolume(_sfxChannel.WantedVolume());
  }
  _music.Step(Time::Delta());
}

// Not the base's: only quitting shuts the sound down for good.
void AudioManager::OnDestroy() { SaveAllPreferences(); }

void AudioManager::ToggleBGMMute(bool isOn) {
  _musicChannel.SetOn(isOn);
  MixMusic();
}

void AudioManager::ToggleSfxMute(bool isOn) {
  _sfxChannel.SetOn(isOn);
  MixVoices();
}

void AudioManager::ToggleMute(bool isOn) {
  ToggleBGMMute(isOn);
  ToggleSfxMute(isOn);
}

void AudioManager::SetBGMVolume(float volume) {
  _musicChannel.SetVolume(volume);
  MixMusic();
}

void AudioManager::SetSfxVolume(float volume) {
  _sfxChannel.SetVolume(volume);
  MixVoices();
}

void AudioManager::PlayBGM(const AudioClip* clip, MusicTransition transition,
                           float transitionDuration, std::optional<float> volume, float pitch,
                           float playbackPosition) {
  // Asking again for the settled clip does not restart it, and the volume passed along is ignored
  // too.
  if (!clip || _music.IsSettledOn(*clip)) return;
  // The transition's steps divide by the duration, so zero or less must take this branch; without
  // a current clip there is nothing to fade out.
  if (transition == MusicTransition::EaseSwift || transitionDuration <= 0 || !CurrentMusicClip()) {
    SetBGMVolume(volume.value_or(musicVolume));
    Guarded([&] { _music.PlayBackgroundMusic(*clip, pitch, playbackPosition); });
  } else {
    Guarded([&] { _music.BeginTransition(*clip, transition, transitionDuration, pitch); });
  }
}

Ref<AudioSource> AudioManager::PlaySfx(const AudioClip* clip, float duration, SfxOptions options) {
  if (!clip || duration <= 0 || IsShuttingDown()) return {};
  const std::vector<SoundEffect*> duplicates = Duplicates(*clip);
  if (!duplicates.empty()) {
    // The list runs from oldest to newest. With the defaults, a replay 0.05 s after the last is
    // dropped, while one at 0.3 s resets the time of the sole voice and returns its source,
    // leaving the new options unused.
    if (duplicates.back()->Elapsed() <= sfxDuplicateTime) return {};
    if (std::ssize(duplicates) >= sfxDuplicateCount) {
      duplicates.front()->Refresh(duration);
      return duplicates.front()->Source();
    }
  }
  return StartVoice(*clip, duration, std::move(options)).Source();
}

Ref<AudioSource> AudioManager::RepeatSfx(const AudioClip* clip, int repeat, SfxOptions options) {
  if (!clip) return {};
  if (repeat == 0) return PlayOneShot(clip, std::move(options));
  // Three repeats of a 2 s clip give 6 s, which makes the voice loop; with infinity the time left
  // never runs out.
  const float times =
      repeat < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(repeat);
  return PlaySfx(clip, clip->Length() * times, std::move(options));
}

Ref<AudioSource> AudioManager::PlayOneShot(const AudioClip* clip, SfxOptions options) {
  if (!clip) return {};
  options.singleton = false;
  return PlaySfx(clip, clip->Length(), std::move(options));
}

void AudioManager::PauseAllSfx() {
  for (SoundEffect* voice : _playFxList) voice->Source().Pause();
}

void AudioManager::ResumeAllSfx() {
  for (SoundEffect* voice : _playFxList) voice->Source().Resume();
}

void AudioManager::StopAllSfx() {
  for (SoundEffect* voice : std::exchange(_playFxList, {})) ReturnToPool(*voice);
}

void AudioManager::ClearSoundEffectPool() {
  for (SoundEffect* voice : std::exchange(_soundEffectPool, {})) voice->GetNode().Destroy();
}

const AudioClip* AudioManager::GetCachedAudioClip(const std::string& key) const {
  const auto found = _cachedAudioClip.find(key);
  return found == _cachedAudioClip.end() ? nullptr : found->second;
}

void AudioManager::SaveAllPreferences() const {
  SaveSfxPreferences();
  SaveBGMPreferences();
}

void AudioManager::ClearAllPreferences() const {
  _sfxChannel.ClearSaved();
  _musicChannel.ClearSaved();
}

// A voice that has stopped stays listed until the frame ends, but must not swallow a new play.
std::vector<SoundEffect*> AudioManager::Duplicates(const AudioClip& clip) const {
  std::vector<SoundEffect*> duplicates;
  for (SoundEffect* voice : _playFxList) {
    const AudioSource& source = voice->Source();
    if (source.Clip() == &clip && !source.IsStopped() && !voice->Singleton())
      duplicates.push_back(voice);
  }
  return duplicates;
}

SoundEffect& AudioManager::StartVoice(const AudioClip& clip, float duration, SfxOptions options) {
  if (_soundEffectPool.empty()) {
    _soundEffectPool.push_back(
        &GetNode().AddChild("soundEffect", options.location).Add<SoundEffect>());
  }
  SoundEffect& voice = *_soundEffectPool.back();
  _soundEffectPool.pop_back();
  _playFxList.push_back(&voice);

  // Begin creates the source that the next two lines need, and mixing before Play keeps the sound
  // from starting at an unmixed volume.
  voice.Begin(clip, duration, std::move(options));
  MixVoice(voice);
  voice.Source().Play(clip);
  return voice;
}

void AudioManager::ReturnToPool(SoundEffect& voice) {
  voice.Release();
  _soundEffectPool.push_back(&voice);
}

void AudioManager::ManageSoundEffects() {
  // The callbacks come last, because they may start and stop voices.
  std::vector<std::function<void()>> callbacks;
  // Walking backwards keeps the indexes still to be visited valid after an erase, and erase keeps
  // the oldest-first order that PlaySfx relies on.
  for (auto i = std::ssize(_playFxList) - 1; i >= 0; --i) {
    SoundEffect& voice = *_playFxList[i];
    if (voice.Step(Time::Delta())) continue;
    // A copy is kept, since a callback may start a sound that reuses this voice and overwrites its
    // options.
    if (voice.Callback()) callbacks.push_back(voice.Callback());
    ReturnToPool(voice);
    _playFxList.erase(_playFxList.begin() + i);
  }
  for (const auto& callback : callbacks) Guarded(callback);
}

void AudioManager::MixMusic() { _music.SetMix(musicVolume, !musicOn, musicMixerGroup); }

void AudioManager::MixVoice(SoundEffect& voice) const {
  AudioSource& source = voice.Source();
  // An effects volume of 0.5 and a voice volume of 0.8 give 0.4.
  source.volume = soundFxVolume * voice.OriginalVolume();
  source.isMuted = !soundFxOn;
  source.output = soundFxMixerGroup;
}

void AudioManager::MixVoices() const {
  for (SoundEffect* voice : _playFxList) MixVoice(*voice);
}

}  // namespace audio
