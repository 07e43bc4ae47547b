/*
 * Holds the level-up arithmetic shared by the tomb, decorations and cat spirits. The value, the
 * next gain and the price are cached: DeriveValues computes them from the level after a load or an
 * unlock, and LevelUp then carries them forward one step at a time. Both ways have to agree, or
 * the numbers would change at the next start.
 */
#include "data/tables/upgrade_row.h"

#include <algorithm>

#include "common/event_manager.h"
#include "common/event_messages.h"
#include "data/asset_address_util.h"
#include "data/tables/data_price_weight.h"

namespace data {

using common::EventManager;
using common::ListedInt;
namespace expression = common::ListedIntExpression;

UpgradeRow::UpgradeRow(common::EntityType kind, common::CurrencyType currency)
    : ProgressRow(kUnlocked), _kind(kind), _currency(currency) {}

void UpgradeRow::Create(RowReader& reader) {
  ProgressRow::Create(reader);
  value_base = reader.ToAmountText("value_base");
  value_weight = reader.ToSingle("value_weight");
  upgrade_weight = reader.ToListSingle("upgrade_weight");
  upgrade_interval = reader.ToListInt32("upgrade_interval");
  price_base = reader.ToAmountText("price_base");

  // A gain is the value times (weight - 1), and amounts have no sign.
  const auto gains = [](float weight) { return weight >= 1; };
  reader.Require(gains(value_weight), "value_weight", "the weight is below 1");
  reader.Require(std::all_of(upgrade_weight.begin(), upgrade_weight.end(), gains), "upgrade_weight",
                 "a weight is below 1");
  // GetUpgradeProgress starts its search at the second item, so it needs at least one.
  reader.Require(!upgrade_interval.empty(), "upgrade_interval", "the list is empty");
  reader.Require(upgrade_weight.size() == upgrade_interval.size(), "upgrade_weight",
                 "one weight is needed for each item of upgrade_interval");
}

float UpgradeRow::GetValueWeight() const {
  return expression::ValueWeight(Level(), value_weight, upgrade_weight, upgrade_interval);
}

bool UpgradeRow::IsUpgradeInterval() const {
  return expression::UpgradeIndex(Level(), upgrade_interval) >= 0;
}

// With milestones 100, 50, 25 and a remainder of 60, the last one passed is 50 and the next is
// 100, which gives (60 - 50) / (100 - 50) = 0.2. A remainder of 10 has passed none and gives 10 /
// 25 = 0.4.
float UpgradeRow::GetUpgradeProgress() const {
  const int remainder = expression::UpgradeRemainder(Level(), upgrade_interval);
  // Exactly on a milestone the way is complete, so this is 1 and not 0.
  if (remainder == 0) return 1;

  // The milestones descend, so the first one below the remainder is the last one passed.
  const auto passed = std::find_if(upgrade_interval.begin() + 1, upgrade_interval.end(),
                                   [remainder](int milestone) { return milestone < remainder; });
  const int from = passed == upgrade_interval.end() ? 0 : *passed;
  const int to = *(passed - 1);
  // Without a period nothing follows the last milestone.
  if (to <= from) return 1;
  // A negative remainder counts as no progress.
  return std::max(0.0f, static_cast<float>(remainder - from) / static_cast<float>(to - from));
}

const engine::Sprite* UpgradeRow::GetIcon() const { return AssetAddressUtil::Load(icon_address); }

void UpgradeRow::LevelUp() {
  SetLevel(Level() + 1);
  // This event and the next need the cached gain and price from before the level-up, so they go
  // out before the caches move on.
  PublishGain(_increaseValue.BaseValue());
  EventManager::TriggerEvent(
      common::CurrencySpendEventMessage{.Type = _currency, .Amount = _currentPrice.BaseValue()});

  // The order matters: NextGain multiplies the value that this line has just raised. From a value
  // of 100 with a gain of 50, the value becomes 150, and a weight of 1.5 then makes the next gain
  // 75.
  _currentValue.Add(_increaseValue);
  _increaseValue = NextGain();
  _currentPrice.Mul(DataPriceWeight::Get(_kind, Level()));
  PublishLevel();
}

void UpgradeRow::DeriveValues() {
  SetCurrentValue(ListedInt(expression::CalculateValue(Level(), value_base, value_weight,
                                                       upgrade_weight, upgrade_interval)));
  // NextGain reads the current value, so that has to be set first.
  SetIncreaseValue(NextGain());
  SetCurrentPrice(ListedInt(expression::CalculatePrice(
      Level(), price_base, [this](int level) { return DataPriceWeight::Get(_kind, level); })));
}

void UpgradeRow::PublishLevel() const {
  EventManager::TriggerEvent(
      common::EnhanceEventMessage{.Type = _kind, .ID = id, .NameRef = name_ref, .Level = Level()});
}

ListedInt UpgradeRow::NextGain() const {
  // The first level-up brings the whole base value, as there is no earlier value to multiply.
  if (Level() == kUnlocked) return ListedInt(value_base);
  ListedInt gain(_currentValue.BaseValue());
  gain.Mul(GetValueWeight() - 1);
  return gain;
}

}  // namespace data
