/*
 * Shows availability by swapping sprites and greying the price, where the base class fades the
 * image. The faces must be chosen before SetInteractive, because both sprite pointers start out
 * null and are assigned as they are. The text methods switch between a label with an optional
 * price and a single "done" label.
 */
#include "game/ui/buttons/colored_button.h"

#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "engine/core/errors.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kUnaffordable = Color::Gray(0.7f);

std::string_view FaceAddress(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return "ButtonAtlas[btn_green_01]";
    case ButtonColor::Blue: return "ButtonAtlas[btn_blue_01]";
    case ButtonColor::Red: return "ButtonAtlas[btn_red_01]";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new colour lacks a case.
  ThrowOutOfRange("color", color);
}

}  // namespace

void ColoredButton::SetActiveButtonColor(ButtonColor color) {
  _inactiveButtonSprite = data::AssetAddressUtil::Load("ButtonAtlas[btn_gray_01]");
  _activeButtonSprite = data::AssetAddressUtil::Load(FaceAddress(color));
}

void ColoredButton::SetActiveButtonColorGhostTap() {
  // The bright face is the inactive one: SetInteractive(false) on the selected tab turns it mint,
  // while the tabs that can still be chosen are grey.
  _inactiveButtonSprite = data::AssetAddressUtil::Load("ButtonAtlas[btn_mint_01]");
  _activeButtonSprite = data::AssetAddressUtil::Load("ButtonAtlas[btn_gray_02]");
}

void ColoredButton::SetInteractive(bool interactable) {
  _interactable = interactable;
  if (priceText) priceText->color = interactable ? kWhite : kUnaffordable;
  if (buttonImage) buttonImage->sprite = interactable ? _activeButtonSprite : _inactiveButtonSprite;
}

void ColoredButton::SetText(const std::string& key) {
  buttonText->SetTextRefresh(key);
  ShowLabel(false);
}

void ColoredButton::SetText(const std::string& key, std::vector<data::TextArgument> valueKey) {
  buttonText->SetTextRefresh(key, std::move(valueKey));
  ShowLabel(false);
}

// The type of the second argument picks the overload. With a string_view the first string is the
// price, shown as given; with a vector it is the localization key.
void ColoredButton::SetText(const std::string& price, std::string_view key) {
  if (priceText) priceText->SetText(price);
  buttonText->SetTextRefresh(std::string(key));
  ShowLabel(true);
}

void ColoredButton::SetDoneText(const std::string& key) {
  if (priceText) priceText->SetActive(false);
  buttonText->SetActive(false);
  doneText->SetTextRefresh(key);
  doneText->SetActive(true);
}

// Nothing else is restored here: the button label returns with the next SetText, and the price
// only with the overload that takes one.
void ColoredButton::SetDoneText() { doneText->SetActive(false); }

void ColoredButton::SetLock(bool isLock) { lockObject->SetActive(isLock); }

void ColoredButton::ShowLabel(bool hasPrice) {
  // Reactivates the label as well, because SetDoneText(key) may have hidden it.
  if (priceText) priceText->SetActive(hasPrice);
  buttonText->SetActive(true);
}

}  // namespace game
