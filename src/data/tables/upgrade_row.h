#pragma once

#include <string>
#include <vector>

#include "common/enums.h"
#include "data/tables/entity_data.h"
#include "data/tables/progress_row.h"

namespace data {

// The value curve, the price curve and the level-up of the tomb, decorations and cat spirits.
class UpgradeRow : public ProgressRow, public IEntityData {
 public:
  std::string value_base;
  float value_weight = 1;
  std::vector<float> upgrade_weight;
  std::vector<int> upgrade_interval;
  std::string price_base;

  void Create(RowReader& reader);

  // Saves at once, and leaves the value and the price as they are.
  void SetLevel(int level) { SetProgress(level); }

  const std::string& NameRef() const final { return name_ref; }
  int Level() const final { return Progress(); }
  const common::ListedInt& CurrentValue() const final { return _currentValue; }
  const common::ListedInt& IncreaseValue() const final { return _increaseValue; }
  const common::ListedInt& CurrentPrice() const final { return _currentPrice; }
  void SetCurrentValue(common::ListedInt value) final { _currentValue = value; }
  void SetIncreaseValue(common::ListedInt value) final { _increaseValue = value; }
  void SetCurrentPrice(common::ListedInt price) final { _currentPrice = price; }
  float GetValueWeight() const final;
  bool IsUpgradeInterval() const final;
  float GetUpgradeProgress() const final;
  const engine::Sprite* GetIcon() const final;
  void LevelUp() override;

 protected:
  UpgradeRow(common::EntityType kind, common::CurrencyType currency);

  // Works the value, the gain and the price out from the level alone.
  void DeriveValues();
  void PublishLevel() const;

 private:
  virtual void PublishGain(const common::Groups& amount) const = 0;

  common::ListedInt NextGain() const;

  common::EntityType _kind;
  common::CurrencyType _currency;
  common::ListedInt _currentValue;
  common::ListedInt _increaseValue;
  common::ListedInt _currentPrice;
};

}  // namespace data
