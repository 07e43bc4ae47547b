/*
 * Shows the current quest in a box that can slide partly out of view, and plays the effects for a
 * quest that becomes claimable or is claimed. Initialize loads the two box sprites that
 * ActiveEffect and GetEffect swap, so it has to run before them. Sliding is a small state machine
 * over `_isOpen`, `_isSliding` and `_isHeld`, in which one slide runs at a time and a hold that
 * arrives during a slide is honoured when it ends.
 */
#include "game/progress/tasks/quest_view.h"

#include "data/asset_address_util.h"
#include "data/enum_converter.h"
#include "data/localization/localization_text.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/ui/amount_text.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;

constexpr float kSlideSeconds = 0.2f;
constexpr float kDoneAlpha = 0.5f;

void Replay(ParticleSystem& effect) {
  effect.Stop();
  effect.Play();
}

}  // namespace

void QuestView::Initialize() {
  _activeSprite = AssetAddressUtil::Load("ButtonAtlas[ui_box_quest02]");
  _inactiveSprite = AssetAddressUtil::Load("ButtonAtlas[ui_box_quest01]");
}

void QuestView::SetQuest(const std::string& titleKey, int target, CurrencyType rewardType,
                         int rewardValue) {
  Show(titleKey, {std::to_string(target)}, rewardType, rewardValue);
}

void QuestView::SetQuest(const std::string& titleKey, const std::string& target,
                         CurrencyType rewardType, int rewardValue) {
  // Here the target is a text key to be localized, not a finished text, and Show hides the
  // progress count for it.
  Show(titleKey, {.text = target, .isKey = true}, rewardType, rewardValue);
}

void QuestView::UpdateQuest(int target, int current) {
  progressText->SetText(Format("{0}/{1}", current, target));
}

void QuestView::SetInteractive(bool isActive) {
  // Passing false leaves the sprite and the glow as they are; GetEffect is what puts those back.
  if (isActive) ActiveEffect();
  badge->SetActive(isActive);
  _isInteractive = isActive;
}

void QuestView::ActiveEffect() {
  Replay(*startVfx);
  boxImage->sprite = _activeSprite;
  loopVfx->Play();
}

void QuestView::GetEffect() {
  boxImage->sprite = _inactiveSprite;
  Replay(*getVfx);
  loopVfx->Stop();
}

void QuestView::SetDone() {
  _isInteractive = false;
  rewardButton->isInteractable = false;
  boxImage->color = kWhite.WithAlpha(kDoneAlpha);
  badge->SetActive(false);
  content->SetActive(false);
  doneText->SetActive(true);
}

void QuestView::SlidingView() {
  if (!_isHeld && !_isSliding) Slide();
}

void QuestView::HoldInView(bool isHeld) {
  _isHeld = isHeld;
  // During a slide the handle is already off, and the slide's end sets it from `_isHeld`.
  if (!_isSliding) slidingButton->isInteractable = !isHeld;
  SlideIntoView();
}

void QuestView::Slide() {
  _isSliding = true;
  slidingButton->isInteractable = false;
  // `_isOpen` keeps its old value until the slide ends, so here and in the tween it tells where
  // the box is coming from.
  arrow->scale = {_isOpen ? 1 : -1, 1};
  tween::LocalMoveX(*rectTransform, _isOpen ? kTuckedX : kShownX, kSlideSeconds)
      .Ease(Ease::OutBack)
      .OnComplete([this] {
        // Both flags change before SlideIntoView reads them. If a hold began while the box was
        // being tucked away, `_isOpen` is now false and a second slide starts back to kShownX.
        _isOpen = !_isOpen;
        _isSliding = false;
        slidingButton->isInteractable = !_isHeld;
        // It was being tucked away as the hold began.
        SlideIntoView();
      });
}

void QuestView::SlideIntoView() {
  if (_isHeld && !_isOpen && !_isSliding) Slide();
}

Vec2 QuestView::PopPosition() const { return rewardText->GetNode().WorldPosition(); }

// The glow goes out whenever the box is hidden.
void QuestView::OnEnable() {
  if (_isInteractive) loopVfx->Play();
}

void QuestView::Show(const std::string& titleKey, TextArgument target, CurrencyType rewardType,
                     int rewardValue) {
  const IconType icon = EnumConverter::ConvertToIconType(rewardType);
  // Reads `isKey` before the next line moves `target` away.
  progressText->SetActive(!target.isKey);
  descText->SetTextRefresh(titleKey, {std::move(target)});
  rewardText->SetText(AmountText(icon, std::to_string(rewardValue)));
}

}  // namespace game
