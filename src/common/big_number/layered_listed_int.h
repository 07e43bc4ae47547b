#pragma once

#include "common/big_number/listed_int.h"

namespace common {

// An amount with a bonus multiplier on top. Arithmetic works on the base value; the text shows the
// weighted one.
class LayeredListedInt : public ListedInt {
 public:
  using ListedInt::ListedInt;

  float Weight() const { return _weight; }
  const Groups& WeightedValue() const { return _weightedValue; }

  void SetWeight(float weight);
  void Update() override;

 protected:
  std::string ValueToText() const override;

 private:
  float _weight = 1;
  Groups _weightedValue = BaseValue();
};

}  // namespace common
