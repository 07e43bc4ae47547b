/*
 * Keeps a rate of income as two parallel values, normal and super fever, and pays out earned
 * amounts. Changes to the base or the bonus go to both values, so Current only has to choose
 * between them and nothing is recomputed when a fever starts or ends. PayIncome is independent of
 * the rates and credits whatever amount it is given.
 */
#include "game/field/income.h"

#include "common/event_manager.h"
#include "game/currency/purse.h"
#include "game/field/tomb/combo_fever_manager.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr float kSmallestBonusChange = 0.001f;
constexpr Color kGold{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

const LayeredListedInt& Income::Current() const {
  return ComboFeverManager::IsSuperFever() ? _super : _normal;
}

void Income::SetBase(Groups base) {
  // Comes first because it copies the base, which the next line moves away.
  _super.ChangeValue(base).Mul(_superFactor);
  _normal.ChangeValue(std::move(base)).Update();
}

void Income::Add(const Groups& amount) {
  // Adds to the value before the bonus: a base of 100 plus 20 becomes 120, and 360 in a super
  // fever with factor 3.
  Groups base = _normal.BaseValue();
  SetBase(ListedIntExpression::AddValue(base, amount));
}

void Income::SetBonus(float weight) {
  // Looking at the normal weight is enough, since both values get their weight together.
  if (std::abs(weight - _normal.Weight()) < kSmallestBonusChange) return;
  _normal.SetWeight(weight);
  _super.SetWeight(weight);
}

void PayIncome(IconType icon, const Groups& amount, Vec2 position, HudTextOrder order) {
  // Golden fish are credited as plain fish; only the colour of their text differs.
  const CurrencyType currency = icon == IconType::Heart ? CurrencyType::Heart : CurrencyType::Fish;
  if (order == HudTextOrder::AfterCredit) Earn(currency, amount);
  EventManager::TriggerEvent(
      HudTextEventMessage{.IconType = icon,
                          .Text = ListedIntExpression::ListToString(amount),
                          .Color = icon == IconType::GoldenFish ? kGold : kWhite,
                          .Position = position});
  if (order == HudTextOrder::BeforeCredit) Earn(currency, amount);
}

}  // namespace game
