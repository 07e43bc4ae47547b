/*
 * Draws a theme's gauge and gift from the state and ratio given to SetProgress, which also decides
 * what a tap on the gift does. Under way it toggles the bubble, once cleared it runs the callback
 * kept by Initialize, and after that the button is off. Initialize therefore has to come before
 * SetProgress.
 */
#include "game/progress/map/theme_progress.h"

#include "data/tables/data_theme.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "game/progress/map/theme_bubble.h"
#include "game/ui/buttons/default_button.h"

namespace game {
namespace {

using namespace engine;
using data::DataTheme;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void ThemeProgress::Initialize(int theme, std::function<void()> onGet) {
  _onGet = std::move(onGet);
  rewardButton->SetInteractive(true);
  rewardBubble->Initialize(theme);
}

void ThemeProgress::SetProgress(int state, float ratio) {
  const bool isUnderWay = state == DataTheme::kNotCleared;
  const bool isTaken = state == DataTheme::kRewardTaken;
  progressImage->color = colors[isTaken ? 1 : 0];
  progressImage->fillAmount = isUnderWay ? ratio : 1;
  progressText->SetText(isUnderWay ? Format("{0: 0.00}%", ratio * 100) : "100%");
  rewardImages[0]->SetActive(!isTaken);
  rewardImages[1]->SetActive(isTaken);
  SetBeckoning(state == DataTheme::kCleared);

  rewardButton->SetInteractive(!isTaken);
  if (isUnderWay) {
    rewardButton->SetOnClick([this] { rewardBubble->SetActive(!rewardBubble->State()); });
  } else if (isTaken) {
    rewardBubble->SetDone();
  } else {
    rewardButton->SetOnClick(_onGet);
  }
}

void ThemeProgress::SetBubbleClose() { rewardBubble->SetActive(false); }

// Needs at least one aura, since the first one pulses.
void ThemeProgress::SetBeckoning(bool isBeckoning) {
  for (Node* aura : rewardAuras) aura->SetActive(isBeckoning);
  for (Node* part : {rewardImages[0], rewardAuras.front()}) {
    // The old pulse is stopped and the size reset first; otherwise repeated calls would stack
    // pulses or start one from a half-grown size.
    tween::KillAll(*part);
    part->scale = Vec2{1};
    if (isBeckoning) tween::Scale(*part, kPulseScale, kPulseSeconds).LoopForever(LoopType::Yoyo);
  }
}

}  // namespace game
