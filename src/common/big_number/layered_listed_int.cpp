#include "common/big_number/layered_listed_int.h"

#include <cmath>

namespace common {
namespace {

// Bonuses are added to and taken from the weight in floats, so "no bonus" is only nearly 1.
constexpr float kNoBonusTolerance = 0.001f;

}  // namespace

void LayeredListedInt::SetWeight(float weight) {
  _weight = weight;
  Update();
}

void LayeredListedInt::Update() {
  _weightedValue = BaseValue();
  const bool hasNoBonus = std::abs(_weight - 1) < kNoBonusTolerance;
  if (!hasNoBonus) ListedIntExpression::MulValue(_weightedValue, _weight);
  ListedInt::Update();
}

std::string LayeredListedInt::ValueToText() const {
  return ListedIntExpression::ListToString(_weightedValue);
}

}  // namespace common
