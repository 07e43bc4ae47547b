/*
 * Keeps the music and sound switches in step between the save file, the audio manager and the two
 * buttons. A click flips the member, saves it and then applies the new value. Initialize applies
 * what was saved and writes nothing back.
 */
#include "game/ui/popups/pop_up_setting.h"

#include "audio/audio_manager.h"
#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "game/ui/buttons/toggle_button.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kMusicKey = "BGM";
constexpr std::string_view kSoundKey = "SFX";

bool FlipAndSave(bool& isOn, std::string_view key) {
  isOn = !isOn;
  SaveFile().Set(key, isOn);
  return isOn;
}

void ShowSwitch(ToggleButton& button, bool isOn) {
  button.SetInteractive(isOn);
  button.SetText(isOn ? "text_setting_button_on" : "text_setting_button_off");
}

}  // namespace

void PopUpSetting::Initialize() {
  // Both switches count as on while the save holds no value for them.
  _bgm = SaveFile().GetBool(kMusicKey, true);
  _sfx = SaveFile().GetBool(kSoundKey, true);
  musicButton->InitializeFaces();
  sfxButton->InitializeFaces();
  ToggleMusic(_bgm);
  ToggleSfx(_sfx);
  // The flip is saved before it is applied, and its result is what the toggle receives.
  musicButton->OnActiveClick = [this] { ToggleMusic(FlipAndSave(_bgm, kMusicKey)); };
  sfxButton->OnActiveClick = [this] { ToggleSfx(FlipAndSave(_sfx, kSoundKey)); };
  PopUp::Initialize();
}

void PopUpSetting::ToggleMusic(bool isOn) {
  audio::AudioManager::Instance()->SetMusicOn(isOn);
  ShowSwitch(*musicButton, isOn);
}

void PopUpSetting::ToggleSfx(bool isOn) {
  audio::AudioManager::Instance()->SetSoundOn(isOn);
  ShowSwitch(*sfxButton, isOn);
}

}  // namespace game
