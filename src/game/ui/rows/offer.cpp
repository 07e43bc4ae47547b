#include "game/ui/rows/offer.h"

#include "data/tables/entity_data.h"
#include "data/tables/progress_row.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/game_manager.h"
#include "game/ui/buttons/hold_down_button.h"

namespace game {

using namespace common;
using data::ProgressRow;

namespace {

IconType IconOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Fish: return IconType::Fish;
    case CurrencyType::Heart: return IconType::Heart;
    case CurrencyType::Bell: return IconType::Bell;
    default: engine::ThrowOutOfRange("currency", currency);
  }
}

}  // namespace

bool CanAfford(CurrencyType currency, const Groups& price) {
  return GameManager::Instance()->GetCurrency(currency).CanSub(price);
}

bool HasNextLevel(const data::IEntityData& entity) {
  return entity.Level() != ProgressRow::kLocked && !entity.IsMaxLevel();
}

bool CanLevelUp(const data::IEntityData& entity, CurrencyType currency) {
  return HasNextLevel(entity) && CanAfford(currency, entity.CurrentPrice().BaseValue());
}

bool IsBuilt(const data::IEntityData& entity) { return entity.Level() > ProgressRow::kUnlocked; }

std::string IconText(CurrencyType currency) {
  return engine::Format("<sprite={0}>", static_cast<int>(IconOf(currency)));
}

std::string LevelText(const data::IEntityData& entity) {
  if (!IsBuilt(entity)) return "";
  return entity.IsMaxLevel() ? "LV.MAX" : engine::Format("LV.{0}", entity.Level());
}

int Percent(float rate) { return static_cast<int>(rate * 100); }

std::string BonusKey(BonusType type) {
  switch (type) {
    case BonusType::BonusAutoTouchSpeed: return "text_bonus_auto_touch_speed";
    case BonusType::BonusFishPerTouch: return "text_bonus_fish_per_touch";
    case BonusType::BonusSuperFeverDuration: return "text_bonus_fish_per_fever_duration";
    case BonusType::BonusFishPerSec: return "text_bonus_fish_per_sec";
    case BonusType::BonusHeartPerBubble: return "text_bonus_heart_per_bubble";
  }
  engine::ThrowOutOfRange("type", type);
}

float GaugeFill(const data::IEntityData& entity) {
  return entity.IsUpgradeInterval() ? 1 : entity.GetUpgradeProgress();
}

void ShowLevelUp(ColoredButton& button, const data::IEntityData& entity, CurrencyType currency) {
  const auto show = [&](ButtonColor color, const std::string& label) {
    button.SetActiveButtonColor(color);
    button.SetText(IconText(currency) + " " + entity.CurrentPrice().FormattedValue(), label);
  };
  if (!IsBuilt(entity)) {
    show(ButtonColor::Green, "text_button_create");
  } else if (entity.IsUpgradeInterval()) {
    show(ButtonColor::Green, "text_button_upgrade");
  } else {
    show(ButtonColor::Blue, "text_button_level_up");
  }
}

void ShowLocked(ColoredButton& button) {
  button.SetActiveButtonColor(ButtonColor::Green);
  button.SetText("", "text_none");
  button.SetDoneText();
  button.SetLock(true);
  button.SetInteractive(false);
  button.SetBadge(false);
}

void BuyLevel(HoldDownButton& button, data::IEntityData& entity) {
  if (!IsBuilt(entity)) button.CancelHold();
  entity.LevelUp();
}

}  // namespace game
