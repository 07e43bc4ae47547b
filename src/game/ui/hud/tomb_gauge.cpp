/*
 * Shows a count as a number and a bar, and lends the same bar to the fever's countdown. Initialize
 * sets the target before counting starts. While Fever drains the bar, Count must be called with
 * isSuper, or it would draw over the drain.
 */
#include "game/ui/hud/tomb_gauge.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

// Keeps the tip's effects off the bar's rounded ends.
constexpr float kTipMargin = 0.05f;

}  // namespace

void TombGauge::Initialize(int target) {
  // At least 1, because ShowCount divides by it.
  _target = std::max(1, target);
  SetFeverLook(false);
  Count(0, false);
}

void TombGauge::Count(int n, bool isSuper) {
  _current = n;
  if (isSuper) return;
  ShowCount();
  chargeVfx->Play();
}

Task TombGauge::Fever(float duration, CancellationToken token) {
  const auto drain = [this](float amount) {
    ShowFill(amount);
    flowImage->fillAmount = amount;
  };
  fullChargeVfx->Play();
  counterText->SetText("");
  drain(1);
  SetFeverLook(true);
  co_await tween::Value(*this, 1.0f, 0.0f, duration, drain).Ease(Ease::Linear).Await(token);
  // A cancelled drain can stop partway, so the flow is emptied here; ShowCount then refills the
  // bar.
  drain(0);
  SetFeverLook(false);
  ShowCount();
}

void TombGauge::SetFeverLook(bool isFever) {
  fillImage->sprite = isFever ? feverBar : noramlBar;
  decreaseVfx->SetActive(isFever);
  outlineGlowVfx->SetActive(isFever);
}

void TombGauge::ShowCount() {
  counterText->SetText(Format("{0}/{1}", _current, _target));
  ShowFill(static_cast<float>(_current) / static_cast<float>(_target));
}

void TombGauge::ShowFill(float amount) {
  fillImage->fillAmount = amount;
  // An empty bar holds the tip at 0.05 and a full one at 0.95.
  tipRectTransform->scale = {std::clamp(amount, kTipMargin, 1 - kTipMargin), 1};
}

}  // namespace game
