/*
 * Draws one achievement row and decides whether its reward button can be pressed. Initialize binds
 * the row to its table entry, which the other methods read through `_data`, so it has to run
 * first. SetGrade redraws what depends on the grade, and UpdateValue redraws the gauge and the
 * button from a counter its caller passes in. After a grade changes, both are needed, in that
 * order.
 */
#include "game/progress/tasks/achievement_view.h"

#include <algorithm>

#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_achievement.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/colored_button.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;
using ListedIntExpression::ListToString;

constexpr Color kOutOfReach = Color::Gray(0.7f);

}  // namespace

void AchievementView::Initialize(DataAchievement& dataAchievement, std::function<void()> onClick) {
  _data = &dataAchievement;
  // A mismatch is logged and the row is still built.
  if (_data->reward_type.size() != _data->reward_value.size()) {
    log::Error("{} 업적의 보상 배열의 수가 일치하지 않습니다.", _data->name_ref);
  }
  if (_data->id == taught::kAchievement) {
    TutorialObject::Attach(rewardButton->GetNode(), widget::kAchievementReward);
  }
  // Writes the loaded grade back, so that a mended one stays mended.
  _data->SetCurrentGrade(_data->CurrentGrade());
  rewardButton->SetOnClick([this, onClick = std::move(onClick)] {
    onClick();
    particle->Play();
  });
  rewardButton->SetActiveButtonColor(ButtonColor::Blue);
  // SetAchievement sets the condition text with a blank argument, and SetGrade then puts the
  // target into it, so this order matters.
  SetAchievement();
  SetGrade();
}

void AchievementView::SetAchievement() {
  iconImage->sprite = AssetAddressUtil::Load(_data->icon_address);
  titleText->SetTextRefresh(_data->title);
  descText->SetTextRefresh(_data->condition_text, {{" "}});
}

void AchievementView::SetGrade() {
  PaintStars();
  descText->SetValueRefresh({{IsSpend() ? ListToString(_data->CurrentSpendTarget())
                                        : std::to_string(_data->CurrentTarget())}});
  if (!_data->IsComplete()) return ShowReward();
  // A complete achievement stays locked, since both UpdateValue overloads leave the button alone
  // from then on.
  SetInteractive(false);
  rewardText->SetActive(false);
  rewardImage->SetActive(false);
  doneText->SetActive(true);
}

void AchievementView::UpdateValue(int value) {
  const int target = _data->CurrentTarget();
  // The bar is capped but the text is not: a value of 30 against a target of 20 fills the bar and
  // reads 30/20.
  gaugeFillImage->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(target));
  gaugeCountText->SetText(Format("{0}/{1}", value, target));
  if (!_data->IsComplete()) SetInteractive(value >= target);
}

void AchievementView::UpdateValue(const Groups& value) {
  const Groups target = _data->CurrentSpendTarget();
  gaugeFillImage->fillAmount = Clamp01(ListedIntExpression::DivValue(value, target));
  gaugeCountText->SetText(ListToString(value) + "/" + ListToString(target));
  // CanSubValue stands in for `value >= target`, which the integer overload uses.
  if (!_data->IsComplete()) SetInteractive(ListedIntExpression::CanSubValue(value, target));
}

void AchievementView::SetInteractive(bool interactive) {
  rewardButton->SetInteractive(interactive);
  rewardButton->SetBadge(interactive);
  rewardText->color = rewardImage->color = interactive ? kWhite : kOutOfReach;
}

Vec2 AchievementView::PopPosition() const { return rewardText->GetNode().WorldPosition(); }

bool AchievementView::Interactable() const { return rewardButton->Interactable(); }

bool AchievementView::IsSpend() const { return _data->IsSpend(); }

// Each full row of stars moves the base colour up by one. With five stars and grade 7, tier is 1
// and earned is 2, so the first two stars take colour 2 and the other three colour 1. Past the
// last colour, the index stays on the last one. Neither list may be empty, because their sizes are
// used to divide and to cap.
void AchievementView::PaintStars() {
  const auto grade = static_cast<std::size_t>(_data->CurrentGrade());
  const std::size_t tier = grade / gradeImages.size();
  const std::size_t earned = grade % gradeImages.size();
  for (std::size_t star = 0; star < gradeImages.size(); ++star) {
    const std::size_t color = star < earned ? tier + 1 : tier;
    gradeImages[star]->color = gradeColor[std::min(color, gradeColor.size() - 1)];
  }
}

void AchievementView::ShowReward() {
  switch (_data->RewardType()) {
    case CurrencyType::Bell:
      rewardText->SetText(AmountText(IconType::Bell, std::to_string(_data->RewardValue())));
      return rewardImage->SetActive(false);
    case CurrencyType::SpecialGhost:
    case CurrencyType::Costume:
    // The text is emptied, not hidden, and its node still gives PopPosition its place.
    case CurrencyType::Ticket: rewardText->SetText(""); return rewardImage->SetActive(true);
    default: ThrowOutOfRange("RewardType", _data->RewardType());
  }
}

}  // namespace game
