#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound_effect.h"
#include "audio/volume_channel.h"
#include "common/singleton.h"

namespace audio {

// Plays the music and the effects, and keeps their switches and volumes in the preferences. The
// game plays through sound assets (AudioObject) and only throws the switches here. A null clip is
// silence.
class AudioManager : public common::MonoSingleton<AudioManager> {
 public:
  using ClipCache = std::map<std::string, const engine::AudioClip*>;

  static constexpr std::string_view BgMusicVolKey = "BGMVol";
  static constexpr std::string_view SoundFxVolKey = "SFXVol";
  // Despite their names, these two hold 1 for on.
  static constexpr std::string_view BgMusicMuteKey = "BGMMute";
  static constexpr std::string_view SoundFxMuteKey = "SFXMute";

  bool musicOn = true;
  float musicVolume = 1;
  // Keeps the volume above at creation, in place of the saved one.
  bool useMusicVolOnStart = false;
  engine::MixerGroup* musicMixerGroup = nullptr;
  // The group's parameter to tie the volume to, if any. Mind that volume 1 is then +20 dB.
  std::string volumeOfMusicMixer;

  bool soundFxOn = true;
  float soundFxVolume = 1;
  bool useSfxVolOnStart = false;
  engine::MixerGroup* soundFxMixerGroup = nullptr;
  std::string volumeOfSfxMixer;

  // How many voices one clip may have; a further play only extends the time of the oldest.
  int sfxDuplicateCount = 1;
  // A play this soon after the last one of the same clip is dropped.
  float sfxDuplicateTime = 0.1f;

  bool IsMusicOn() const { return musicOn; }
  bool IsSoundOn() const { return soundFxOn; }
  bool IsMasterMute() const { return !musicOn && !soundFxOn; }
  void SetMusicOn(bool isOn) { ToggleBGMMute(isOn); }
  void SetSoundOn(bool isOn) { ToggleSfxMute(isOn); }
  void SetMasterMute(bool isMute) { ToggleMute(!isMute); }
  // Despite their names, these three take true for on.
  void ToggleBGMMute(bool isOn);
  void ToggleSfxMute(bool isOn);
  void ToggleMute(bool isOn);
  // A setting or the mixer was changed directly, and the end of the frame has yet to take that up.
  bool IsMusicAltered() const { return _musicChannel.IsAltered(); }
  bool IsSoundFxAltered() const { return _sfxChannel.IsAltered(); }

  float MusicVolume() const { return musicVolume; }
  float SoundVolume() const { return soundFxVolume; }
  void SetBGMVolume(float volume);
  void SetSfxVolume(float volume);

  // The first piece always starts at once. An immediate change is never refused, and its volume
  // becomes the music volume; a transition is refused while another runs.
  void PlayBGM(const engine::AudioClip* clip,
               MusicTransition transition = MusicTransition::EaseSwift,
               float transitionDuration = 1, std::optional<float> volume = {}, float pitch = 1,
               float playbackPosition = 0);
  void StopBGM() { _music.Stop(); }
  void PauseBGM() { _music.Pause(); }
  void ResumeBGM() { _music.Resume(); }
  bool IsMusicPlaying() const { return _music.IsPlaying(); }
  const engine::AudioClip* CurrentMusicClip() const { return _music.CurrentClip(); }

  // These give the source that sounds, or null if the play was dropped. A clip shorter than the
  // duration loops, and a negative repeat goes on until the source is stopped.
  engine::Ref<engine::AudioSource> PlaySfx(const engine::AudioClip* clip, float duration,
                                           SfxOptions options = {});
  engine::Ref<engine::AudioSource> PlaySfx(const engine::AudioClip* clip) {
    return PlayOneShot(clip);
  }
  engine::Ref<engine::AudioSource> RepeatSfx(const engine::AudioClip* clip, int repeat,
                                             SfxOptions options = {});
  engine::Ref<engine::AudioSource> PlayOneShot(const engine::AudioClip* clip,
                                               SfxOptions options = {});
  void PauseAllSfx();
  void ResumeAllSfx();
  // Without running the callbacks.
  void StopAllSfx();
  void ClearSoundEffectPool();
  // The voices that sound, oldest first.
  const std::vector<SoundEffect*>& PlayFxList() const { return _playFxList; }

  void CacheAudioClip(const std::string& key, const engine::AudioClip* clip) {
    _cachedAudioClip[key] = clip;
  }
  void RemoveFromCache(const std::string& key) { _cachedAudioClip.erase(key); }
  const engine::AudioClip* GetCachedAudioClip(const std::string& key) const;
  const ClipCache& CachedAudioClip() const { return _cachedAudioClip; }

  void SaveBGMPreferences() const { _musicChannel.Save(); }
  void SaveSfxPreferences() const { _sfxChannel.Save(); }
  void SaveAllPreferences() const;
  void ClearAllPreferences() const;

 protected:
  void OnCreate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<SoundEffect*> Duplicates(const engine::AudioClip& clip) const;
  SoundEffect& StartVoice(const engine::AudioClip& clip, float duration, SfxOptions options);
  void ReturnToPool(SoundEffect& voice);
  void ManageSoundEffects();
  void MixMusic();
  void MixVoice(SoundEffect& voice) const;
  void MixVoices() const;

  VolumeChannel _musicChannel{
      {musicOn, musicVolume, musicMixerGroup, volumeOfMusicMixer, BgMusicMuteKey, BgMusicVolKey}};
  VolumeChannel _sfxChannel{{soundFxOn, soundFxVolume, soundFxMixerGroup, volumeOfSfxMixer,
                             SoundFxMuteKey, SoundFxVolKey}};
  MusicPlayer _music;
  std::vector<SoundEffect*> _playFxList;
  std::vector<SoundEffect*> _soundEffectPool;
  ClipCache _cachedAudioClip;
};

}  // namespace audio
