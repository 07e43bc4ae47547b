/*
 * Runs the countdown as a tween of the remaining share from 1 to 0, from which both the dimming
 * and the clock are computed. SetCounting swaps the booster label for the clock and blocks the
 * button meanwhile.
 */
#include "game/ui/buttons/fever_button.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

void FeverButton::Initialize() {
  dimmedImage->fillAmount = 0;
  feverTimeText->SetActive(false);
  DefaultButton::Initialize();
}

void FeverButton::SetCountdown(float duration) {
  const auto show = [this, duration](float share) { ShowTimeLeft(share, duration); };
  SetCounting(true);
  // Draws the full time at once, so the clock does not appear with old text before the tween's
  // first update.
  show(1);
  // Left alive, the older tween would keep writing to the same gauge, and its completion would
  // free the button too early.
  _countdown.Kill();
  _countdown =
      tween::Value(*this, 1.0f, 0.0f, duration, show).Ease(Ease::Linear).OnComplete([this] {
        SetCounting(false);
      });
}

void FeverButton::SetCounting(bool isCounting) {
  SetInteractive(!isCounting);
  boosterText->SetActive(!isCounting);
  feverTimeText->SetActive(isCounting);
}

void FeverButton::ShowTimeLeft(float share, float duration) {
  // Whole hundredths split into two fields: a share of 0.5 of 25 seconds gives 1250, shown as
  // 12.50.
  const int hundredths = static_cast<int>(share * duration * 100);
  dimmedImage->fillAmount = share;
  feverTimeText->SetText(Format("<mspace=14>{0:00}</mspace>.<mspace=14>{1:00}</mspace>",
                                hundredths / 100, hundredths % 100));
}

}  // namespace game
