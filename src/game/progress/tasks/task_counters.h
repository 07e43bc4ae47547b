#pragma once

#include <map>

#include "common/big_number/listed_int_expression.h"
#include "common/enums.h"

namespace game {

// The player's lifetime counters, each saved at once under its condition's name. What is spent and
// earned is a big number, the rest are integers; asking for the wrong kind throws
// std::out_of_range.
class TaskCounters {
 public:
  void Load();

  int Count(common::ConditionType type) const { return _dic.at(type); }
  const common::Groups& Total(common::ConditionType type) const { return _spendDic.at(type); }

  void Set(common::ConditionType type, int count);
  // Stops at the largest integer.
  void Add(common::ConditionType type, int amount);
  void AddToTotal(common::ConditionType type, const common::Groups& amount);

 private:
  std::map<common::ConditionType, int> _dic;
  std::map<common::ConditionType, common::Groups> _spendDic;
};

}  // namespace game
