#pragma once

#include <string>

#include "common/big_number/listed_int.h"

namespace engine {
struct Sprite;
}

namespace data {

// Something that the player levels up: the tomb, a decoration or a cat spirit.
class IEntityData {
 public:
  virtual ~IEntityData() = default;

  virtual const std::string& NameRef() const = 0;
  // -1 locked, 0 unlocked but not built, 1 and up built.
  virtual int Level() const = 0;
  // This row unlocks when the row of that name reaches UnlockLevel; -1 means from the start.
  virtual const std::string& UnlockTarget() const = 0;
  virtual int UnlockLevel() const = 0;

  // What it yields now, what the next level-up adds to that, and what that level-up costs.
  virtual const common::ListedInt& CurrentValue() const = 0;
  virtual const common::ListedInt& IncreaseValue() const = 0;
  virtual const common::ListedInt& CurrentPrice() const = 0;
  // Not saved: the next start works all three out from the level again.
  virtual void SetCurrentValue(common::ListedInt value) = 0;
  virtual void SetIncreaseValue(common::ListedInt value) = 0;
  virtual void SetCurrentPrice(common::ListedInt price) = 0;

  // The factor by which the next level-up multiplies the value.
  virtual float GetValueWeight() const = 0;
  // Whether the next level-up is a special upgrade.
  virtual bool IsUpgradeInterval() const = 0;
  // The way from the last special upgrade to the next, 0 to 1.
  virtual float GetUpgradeProgress() const = 0;
  virtual const engine::Sprite* GetIcon() const = 0;

  // Saves the level, then publishes the gain, the spend and the new level, in this order. The
  // caller makes sure that the player can pay and that the row is not at its maximum.
  virtual void LevelUp() = 0;
  virtual void Unlock() = 0;
  virtual bool IsMaxLevel() const = 0;
};

}  // namespace data
