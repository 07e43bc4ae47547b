/*
 * Shows a text and punches the characters that differ from the one before. Initialize makes a
 * paused tween for each position, and SetText restarts those that changed, so Initialize has to
 * run first, and once.
 */
#include "game/currency/currency_ui.h"

#include <algorithm>
#include <string_view>

#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kWidestText = "000.00aaa";
constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 0.2f;

}  // namespace

void CurrencyUI::Initialize() {
  if (!currencyText) return;
  currencyText->SetText(std::string(kWidestText));
  for (int i = 0; i < std::ssize(kWidestText); ++i) _tween.push_back(MakePunch(i));
}

void CurrencyUI::SetText(const std::string& text) {
  if (!currencyText) return;
  currencyText->SetText(text);
  for (std::size_t i = 0; i < std::min(text.size(), _tween.size()); ++i) {
    // Compared by position: "120" to "121" punches the last character only, "99" to "100" all
    // three.
    if (i >= _prev.size() || text[i] != _prev[i]) _tween[i].Restart();
  }
  _prev = text;
}

Tween CurrencyUI::MakePunch(int index) {
  const auto apply = [this, index](float t) {
    const float swell = kPunchStrength * tween::PunchCurve(t, kPunchSeconds, {});
    currencyText->SetCharacterScale(index, 1 + swell);
  };
  return tween::Value(*this, 0.0f, 1.0f, kPunchSeconds, apply).Ease(Ease::Linear).Pause();
}

}  // namespace game
