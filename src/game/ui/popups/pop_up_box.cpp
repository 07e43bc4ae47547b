/*
 * Plays a reward as one coroutine: the box is wrapped, drops in, opens, shows its content, pays
 * out and leaves. The node's active flag doubles as the busy flag: Wrap sets it, the end of
 * OpenBox clears it, and a further call waits on it.
 */
#include "game/ui/popups/pop_up_box.h"

#include "audio/audio_object.h"
#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "engine/animation/rig.h"
#include "engine/core/errors.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float kOffScreen = 2000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kDropHeight = 400;
constexpr float kDropSeconds = 1;
// Until the lid comes off in the "open" animation, and from there to its end.
constexpr float kUnwrapSeconds = 0.8f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kAdmireSeconds = 2;
constexpr float kLeftAlpha = 0.1f;

}  // namespace

// The strings and the callback are taken by value because the coroutine can suspend before it uses
// them, and references to a caller's temporaries could dangle by then.
Task PopUpBox::OpenBox(std::string iconAddress, std::string rewardName,
                       std::function<void()> onGet) {
  // Nothing may suspend between this wait and SetActive(true) in Wrap, or another waiting call
  // could start on the same box.
  co_await WaitUntil([this] { return !IsPlaying(); });
  Wrap(iconAddress, rewardName);
  co_await DropIn();
  boxSkeleton->Play("open", false);
  co_await Delay(kUnwrapSeconds);
  Reveal();
  co_await Delay(kBurstSeconds);
  boxSkeleton->Play("idle_open", true);
  co_await Delay(kAdmireSeconds);
  // The box covers the screen, so it must leave whatever becomes of the reward.
  if (onGet) Guarded(onGet);
  co_await Leave();
  SetActive(false);
}

void PopUpBox::Wrap(const std::string& iconAddress, const std::string& rewardName) {
  loop->StopAndClear();
  nameText->SetTextRefresh("text_achievement_desc_get", {{.text = rewardName, .isKey = true}});
  iconImage->sprite = data::AssetAddressUtil::Load(iconAddress);
  // Reveal later grows both from nothing to full size.
  nameText->GetNode().scale = iconImage->GetNode().scale = Vec2{0};
  SetActive(true);
  boxSkeleton->Play("idle", true);
}

Task PopUpBox::DropIn() {
  background->position.x = kOffScreen;
  boxCanvasGroup->alpha = 0;
  box->position.y = kDropHeight;
  tween::LocalMoveX(*background, 0, kSlideSeconds);
  tween::Field(*boxCanvasGroup, boxCanvasGroup->alpha, 1, kDropSeconds);
  // The slide takes 0.5 s and the fade 1 s, so awaiting the 1 s fall covers all three.
  co_await tween::LocalMoveY(*box, 0, kDropSeconds).Ease(Ease::OutBounce);
}

void PopUpBox::Reveal() {
  boxOpenSfx->Play();
  for (Node* node : {&nameText->GetNode(), &iconImage->GetNode()}) {
    tween::Scale(*node, 1, kGrowSeconds).Ease(Ease::OutBack);
  }
  open->Play();
  loop->Play();
}

Task PopUpBox::Leave() {
  tween::LocalMoveX(*background, -kOffScreen, kSlideSeconds);
  // The fade stops at 0.1; what is left vanishes when OpenBox deactivates the node.
  co_await tween::Field(*boxCanvasGroup, boxCanvasGroup->alpha, kLeftAlpha, kSlideSeconds);
}

}  // namespace game
