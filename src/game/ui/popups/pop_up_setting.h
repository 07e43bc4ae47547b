#pragma once

#include "game/ui/popups/pop_up.h"

namespace game {

class ToggleButton;

// The music and sound switches.
class PopUpSetting : public PopUp {
 public:
  ToggleButton* musicButton = nullptr;
  ToggleButton* sfxButton = nullptr;

  // Also applies the saved switches.
  void Initialize() override;
  // These two apply and show a switch without saving it.
  void ToggleMusic(bool isOn);
  void ToggleSfx(bool isOn);

 private:
  bool _bgm = true;
  bool _sfx = true;
};

}  // namespace game
