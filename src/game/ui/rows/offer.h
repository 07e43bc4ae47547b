#pragma once

#include <string>

#include "common/enums.h"
#include "game/currency/purse.h"

namespace data {
class DataSpecialGhost;
class IEntityData;
class LocalizationText;
}  // namespace data

// How a purchase is judged and worded, the same in every list, pop-up and widget that offers one.
namespace game {

class ColoredButton;
class HoldDownButton;

// Of the picture in a locked row.
inline constexpr float kLockedIconAlpha = 0.5f;

bool IsBuilt(const data::IEntityData& entity);
// Unlocked and below its maximum level.
bool HasNextLevel(const data::IEntityData& entity);
bool CanLevelUp(const data::IEntityData& entity, common::CurrencyType currency);

// For fish and hearts only.
common::IconType IconOf(common::CurrencyType currency);
// Empty for what is not built yet.
std::string LevelText(const data::IEntityData& entity);
// The whole percent in a rate.
int Percent(float rate);
// The text key that names a bonus.
std::string BonusKey(common::BonusType type);
// How often the special cat spirit uses its skill, and what that pays.
void DescribeSkill(data::LocalizationText& label, const data::DataSpecialGhost& ghost);

// The way to the next special upgrade; full when that is the next level-up.
float GaugeFill(const data::IEntityData& entity);
// Gives the button the colour, the price and the label of the entity's next level-up.
void ShowLevelUp(ColoredButton& button, const data::IEntityData& entity,
                 common::CurrencyType currency);
// Leaves nothing on the button but its padlock.
void ShowLocked(ColoredButton& button);

// The click of a level-up button. A press that builds the entity buys nothing more while held.
void BuyLevel(HoldDownButton& button, data::IEntityData& entity);

}  // namespace game
