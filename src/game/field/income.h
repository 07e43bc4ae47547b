#pragma once

#include "common/big_number/layered_listed_int.h"
#include "common/enums.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace game {

// A rate of income, such as fish per second, with its super-fever multiple and its costume bonus.
class Income {
 public:
  explicit Income(float superFactor = 1) : _superFactor(superFactor) {}

  const common::LayeredListedInt& Normal() const { return _normal; }
  const common::LayeredListedInt& Super() const { return _super; }
  // The one that applies at this moment.
  const common::LayeredListedInt& Current() const;

  void SetBase(common::Groups base);
  void Add(const common::Groups& amount);
  void SetBonus(float weight);

 private:
  common::LayeredListedInt _normal;
  common::LayeredListedInt _super;
  float _superFactor;
};

// Whether the floating text goes out before the credit, as for most income, or after it, as for a
// skill's hit.
enum class HudTextOrder { BeforeCredit, AfterCredit };

// Credits fish or hearts, as the icon says, with a floating text where they were earned.
void PayIncome(common::IconType icon, const common::Groups& amount, engine::Vec2 position,
               HudTextOrder order = HudTextOrder::BeforeCredit);

}  // namespace game
