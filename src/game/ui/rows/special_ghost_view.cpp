#include "game/ui/rows/special_ghost_view.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_special_ghost.h"
#include "engine/core/errors.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "game/progress/map/pop_up_map.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using data::DataSpecialGhost;

namespace {

constexpr float kLockedIconAlpha = 0.5f;

BonusType IncomeOf(SkillType skill) {
  switch (skill) {
    case SkillType::SkillFishPerTouch: return BonusType::BonusFishPerTouch;
    case SkillType::SkillFishPerSec: return BonusType::BonusFishPerSec;
    case SkillType::SkillHeartPerBubble: return BonusType::BonusHeartPerBubble;
  }
  engine::ThrowOutOfRange("skill_bonus_type", skill);
}

void GoToMap() {
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUpGhost), .IsOpen = false});
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUpMap), .IsOpen = true});
}

}  // namespace

void SpecialGhostView::Initialize(DataSpecialGhost& data) {
  _dataSpecialGhost = &data;
  if (IsForSale()) _price = ListedIntExpression::StringToList(data.price);
  iconImage->sprite = data::AssetAddressUtil::Load(data.icon_address);
  nameText->SetTextRefresh(data.name_ref);
  button->SetOnClick([this] { Take(); }, true);
  SetLock(data.Level() == DataSpecialGhost::kLocked);
}

void SpecialGhostView::SetLock(bool isLock) {
  iconImage->color = engine::kWhite.WithAlpha(isLock ? kLockedIconAlpha : 1);
  lockObject->SetActive(isLock);
  if (isLock) {
    DescribeCondition();
    ShowLocked(*button);
    _isBadgeActive = false;
  } else {
    DescribeSkill();
    button->SetLock(false);
    SetState();
  }
}

void SpecialGhostView::SetState() {
  button->SetActiveButtonColor(ButtonColor::Green);
  button->SetDoneText();
  if (_dataSpecialGhost->Level() != DataSpecialGhost::kUnlocked) {
    button->SetDoneText("text_special_button_get");
  } else if (IsForSale()) {
    button->SetText(IconText(CurrencyType::Bell) + _dataSpecialGhost->price,
                    "text_special_button_buy");
  } else {
    button->SetText("text_button_claim");
  }
  SetInteractive();
}

void SpecialGhostView::SetInteractive() {
  _isBadgeActive = IsAvailable();
  button->SetInteractive(_isBadgeActive);
  button->SetBadge(_isBadgeActive);
}

void SpecialGhostView::Unlock() {
  if (unlockSfx) unlockSfx->Play();
  _dataSpecialGhost->Unlock();
  SetLock(false);
}

void SpecialGhostView::DescribeCondition() {
  std::string condition = _dataSpecialGhost->unlock_target;
  if (_dataSpecialGhost->unlock_type == EntityType::Achievement) {
    if (const auto* achievement = data::DataAchievement::Get(condition)) {
      condition = achievement->title;
    }
  }
  descText->SetTextRefresh("text_special_desc_theme", {{condition, true}});
}

void SpecialGhostView::DescribeSkill() {
  const DataSpecialGhost& ghost = *_dataSpecialGhost;
  descText->SetTextRefresh("text_special_desc",
                           {{std::to_string(static_cast<int>(ghost.skill_cooltime)), false},
                            {BonusKey(IncomeOf(ghost.skill_bonus_type)), true},
                            {std::to_string(Percent(ghost.skill_multiplier)), false}});
}

bool SpecialGhostView::IsForSale() const {
  return _dataSpecialGhost->price_type == CurrencyType::Bell;
}

bool SpecialGhostView::IsAvailable() const {
  return _dataSpecialGhost->Level() == DataSpecialGhost::kUnlocked &&
         (!IsForSale() || CanAfford(CurrencyType::Bell, _price));
}

// A theme's reward is taken on the map. Any other prize that was earned but never arrived is
// handed over here.
void SpecialGhostView::Take() {
  if (!IsAvailable()) return;
  if (_dataSpecialGhost->price_type == CurrencyType::Theme) return GoToMap();
  if (IsForSale()) {
    EventManager::TriggerEvent(
        CurrencySpendEventMessage{.Type = CurrencyType::Bell, .Amount = _price});
  }
  _dataSpecialGhost->Buy();
  SetState();
}

}  // namespace game
