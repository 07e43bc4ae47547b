/*
 * Shows the on and off states with two sprites, which InitializeFaces must load before
 * SetInteractive uses them. A tap does not change the state itself: that is left to OnActiveClick.
 */
#include "game/ui/buttons/toggle_button.h"

#include "audio/audio_object.h"
#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "engine/widgets/image.h"

namespace game {

void ToggleButton::InitializeFaces() {
  _activeButtonSprite = data::AssetAddressUtil::Load("ButtonAtlas[btn_green_01]");
  _inactiveButtonSprite = data::AssetAddressUtil::Load("ButtonAtlas[btn_gray_01]");
}

void ToggleButton::SetInteractive(bool interactable) {
  _interactable = interactable;
  if (buttonImage) buttonImage->sprite = interactable ? _activeButtonSprite : _inactiveButtonSprite;
}

void ToggleButton::SetText(const std::string& key) { buttonText->SetTextRefresh(key); }

void ToggleButton::OnClick() {
  // Sounds only for a tap made while off. The check comes before the callback, which may flip
  // _interactable.
  if (activeSfx && !_interactable) activeSfx->Play();
  if (OnActiveClick) OnActiveClick();
}

}  // namespace game
