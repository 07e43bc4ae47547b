/*
 * Loads, changes and saves the player's counters in two maps, one for integers and one for big
 * numbers. Load creates the entries, so it has to run before the other methods, whose lookups
 * throw on a missing entry.
 */
#include "game/progress/tasks/task_counters.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/app.h"
#include "engine/storage/key_value_store.h"

namespace game {
namespace {

using namespace common;
using engine::SaveFile;

// Relies on the order of ConditionType: the spend conditions lie together, and whatever is
// declared from EarnFish on counts as a total.
bool IsTotal(ConditionType type) {
  return (type >= ConditionType::SpendFish && type <= ConditionType::SpendBell) ||
         type >= ConditionType::EarnFish;
}

Groups LoadTotal(std::string_view key) {
  const Groups total = SaveFile().GetInts(key, {0});
  if (ListedIntExpression::IsValid(total)) return total;
  // A malformed total is reported and the counter starts again from zero.
  SaveFile().ReportBadValue(key);
  return {0};
}

}  // namespace

void TaskCounters::Load() {
  // Steps through the enum by number, so its values must run without gaps from TouchTomb to
  // EarnBell.
  for (auto type = ConditionType::TouchTomb; type <= ConditionType::EarnBell;
       type = static_cast<ConditionType>(static_cast<int>(type) + 1)) {
    if (IsTotal(type)) {
      _spendDic[type] = LoadTotal(Name(type));
    } else {
      // The tomb begins at level 1.
      const int least = type == ConditionType::EnhanceTomb ? 1 : 0;
      _dic[type] = SaveFile().GetInt(Name(type), least, least);
    }
  }
}

void TaskCounters::Set(ConditionType type, int count) {
  _dic.at(type) = count;
  SaveFile().Set(Name(type), count);
}

void TaskCounters::Add(ConditionType type, int amount) {
  // Added in 64 bits so that the sum can't overflow before it is capped: 2147483640 plus 10 is
  // stored as 2147483647. A negative sum becomes 0.
  const std::int64_t sum = std::int64_t{Count(type)} + amount;
  Set(type, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX)));
}

void TaskCounters::AddToTotal(ConditionType type, const Groups& amount) {
  SaveFile().Set(Name(type), ListedIntExpression::AddValue(_spendDic.at(type), amount));
}

}  // namespace game
