/*
 * Turns an entity's level and price into the answers, texts and button faces that rows and pop-ups
 * share. The functions keep no state between calls; they read the entity afresh, and only BuyLevel
 * changes it. Much rests on the order of the levels: locked and unlocked come before the built
 * ones. An enum value without a mapping throws instead of producing a wrong icon or label.
 */
#include "game/ui/rows/offer.h"

#include "data/localization/localization_text.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/entity_data.h"
#include "data/tables/progress_row.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/currency/purse.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/hold_down_button.h"

namespace game {

using namespace common;
using data::ProgressRow;

namespace {

// Reached only by a value outside the three cases, the throw also stands in for a return.
BonusType IncomeOf(SkillType skill) {
  switch (skill) {
    case SkillType::SkillFishPerTouch: return BonusType::BonusFishPerTouch;
    case SkillType::SkillFishPerSec: return BonusType::BonusFishPerSec;
    case SkillType::SkillHeartPerBubble: return BonusType::BonusHeartPerBubble;
  }
  engine::ThrowOutOfRange("skill_bonus_type", skill);
}

}  // namespace

bool HasNextLevel(const data::IEntityData& entity) {
  return entity.Level() != ProgressRow::kLocked && !entity.IsMaxLevel();
}

// The level is checked first, so the price is asked for only when there is a next level to buy.
bool CanLevelUp(const data::IEntityData& entity, CurrencyType currency) {
  return HasNextLevel(entity) && CanAfford(currency, entity.CurrentPrice().BaseValue());
}

// Strictly above unlocked: an entity that is merely unlocked can be bought but has no level to
// show yet.
bool IsBuilt(const data::IEntityData& entity) { return entity.Level() > ProgressRow::kUnlocked; }

IconType IconOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Fish: return IconType::Fish;
    case CurrencyType::Heart: return IconType::Heart;
    default: engine::ThrowOutOfRange("currency", currency);
  }
}

std::string LevelText(const data::IEntityData& entity) {
  if (!IsBuilt(entity)) return "";
  return entity.IsMaxLevel() ? "LV.MAX" : engine::Format("LV.{0}", entity.Level());
}

// The cast cuts the fraction off rather than rounding: 1.5 gives 150, and 0.125 gives 12.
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

// The arguments go in by position: the cooldown in whole units with its fraction cut off, the
// bonus as a key to be looked up, then the percentage.
void DescribeSkill(data::LocalizationText& label, const data::DataSpecialGhost& ghost) {
  label.SetTextRefresh("text_special_desc",
                       {{std::to_string(static_cast<int>(ghost.skill_cooltime))},
                        {.text = BonusKey(IncomeOf(ghost.skill_bonus_type)), .isKey = true},
                        {std::to_string(Percent(ghost.skill_multiplier))}});
}

float GaugeFill(const data::IEntityData& entity) {
  return entity.IsUpgradeInterval() ? 1 : entity.GetUpgradeProgress();
}

// The first purchase is tested before the upgrade interval, so it reads as create even if it is
// both. The currency must be fish or hearts, since IconOf throws for the rest.
void ShowLevelUp(ColoredButton& button, const data::IEntityData& entity, CurrencyType currency) {
  const auto show = [&](ButtonColor color, const std::string& label) {
    button.SetActiveButtonColor(color);
    button.SetText(ValueText(IconOf(currency), entity.CurrentPrice().FormattedValue()), label);
  };
  if (!IsBuilt(entity)) {
    show(ButtonColor::Green, "text_button_create");
  } else if (entity.IsUpgradeInterval()) {
    show(ButtonColor::Green, "text_button_upgrade");
  } else {
    show(ButtonColor::Blue, "text_button_level_up");
  }
}

// Undoes whatever a pooled button showed before, the done text and badge included.
void ShowLocked(ColoredButton& button) {
  button.SetActiveButtonColor(ButtonColor::Green);
  button.SetText("", "text_none");
  button.SetDoneText();
  button.SetLock(true);
  button.SetInteractive(false);
  button.SetBadge(false);
}

void BuyLevel(HoldDownButton& button, data::IEntityData& entity) {
  // Asked before LevelUp, after which the entity would already count as built and the hold would
  // go on buying. Affordability is not checked here.
  if (!IsBuilt(entity)) button.CancelHold();
  entity.LevelUp();
}

}  // namespace game
