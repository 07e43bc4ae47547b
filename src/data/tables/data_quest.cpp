/*
 * Loads the quest chain and checks the quests that ask for a row. For a countable quest Create
 * parses the target once. For the others condition_value stays a name, which CheckCondition looks
 * up among the cat spirits or decorations.
 */
#include "data/tables/data_quest.h"

#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace data {
namespace {

// A row that was not found counts as not built.
bool IsBuilt(const IEntityData* row) { return row && row->Level() > 0; }

}  // namespace

using common::ConditionType;
using common::CurrencyType;

void DataQuest::Create(RowReader& reader) {
  NamedRow::Create(reader);
  reward_type = reader.ToEnum("reward_type", CurrencyType::Fish, CurrencyType::Ticket);
  reward_value = reader.ToInt32("reward_value");
  title = reader.ToString("title");
  condition_type =
      reader.ToEnum("condition_type", ConditionType::TouchTomb, ConditionType::EarnBell);
  condition_value = reader.ToString("condition_value");
  if (IsCountable()) _targetValue = reader.ParseInt32("condition_value", condition_value);
}

DataQuest* DataQuest::Get(int position) {
  if (position < 1) {
    engine::log::Error("Quest ID는 1이상 입니다");
    return nullptr;
  }
  // With 5 quests, position 5 gives index 4 and position 6 gives null. Running past the end logs
  // nothing, unlike a position below 1.
  return position <= std::ssize(GetAll()) ? GetAll()[position - 1] : nullptr;
}

bool DataQuest::IsCountable() const {
  return condition_type != ConditionType::CollectCostumeSet &&
         condition_type != ConditionType::CollectGhost &&
         condition_type != ConditionType::CollectDeco;
}

bool DataQuest::CheckCondition() const {
  if (condition_type == ConditionType::CollectGhost) return IsBuilt(DataGhost::Get(TargetName()));
  if (condition_type == ConditionType::CollectDeco) return IsBuilt(DataDeco::Get(TargetName()));
  // Other condition types throw, so callers have to sort out the countable quests first.
  engine::ThrowOutOfRange("condition_type", condition_type);
}

}  // namespace data
