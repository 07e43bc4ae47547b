#pragma once

#include "game/field/ghost/ghost.h"

namespace data {
class DataSpecialGhost;
}

namespace game {

class SkillBase;

// A cat spirit that also uses a skill at a fixed period.
class GhostSpecial : public Ghost {
 public:
  // Where the projectiles start.
  engine::Node* skillPivot = nullptr;
  SkillBase* skill = nullptr;

  void Initialize(const data::DataSpecialGhost& row) { _row = &row; }
  void StartProcess() override;
  // The next use comes at once.
  void SkillOn() { _intervalTime = 0; }

 private:
  engine::Task RunSkillTimer();
  engine::Task OnSpecial();
  void EarnInOneSum(float weight) const;

  const data::DataSpecialGhost* _row = nullptr;
  double _intervalTime = 0;
};

}  // namespace game
