/*
 * Reads achievement rows and answers questions about their grades. Create checks the reward and
 * target of each grade, and the accessors rely on that when they index the lists and call
 * std::stoi. The progress is the number of grades claimed, which is also the 0-based index of the
 * grade to claim next. ShownGrade turns it into an index that stays inside the lists.
 */
#include "data/tables/data_achievement.h"

#include <algorithm>

#include "engine/core/log.h"

namespace data {
namespace {

using common::ConditionType;
using common::CurrencyType;

bool IsCounted(CurrencyType reward) {
  return reward == CurrencyType::Bell || reward == CurrencyType::Ticket;
}

bool IsNamed(CurrencyType reward) {
  return reward == CurrencyType::Costume || reward == CurrencyType::SpecialGhost;
}

}  // namespace

void DataAchievement::Create(RowReader& reader) {
  ProgressRow::Create(reader);
  reward_type = reader.ToList<CurrencyType>("reward_type");
  reward_value = reader.ToListString("reward_value");
  title = reader.ToString("title");
  condition_type =
      reader.ToEnum("condition_type", ConditionType::TouchTomb, ConditionType::RemoveGraveRat);
  condition_text = reader.ToString("condition_text");
  condition_value = reader.ToListString("condition_value");

  // An empty list would give ShownGrade an upper bound of -1, below its lower bound of 0, which
  // std::clamp does not allow.
  reader.Require(!reward_type.empty(), "reward_type", "the list is empty");
  reader.Require(reward_value.size() == reward_type.size(), "reward_value",
                 name_ref + " 업적의 보상 배열의 수가 일치하지 않습니다.");
  reader.Require(condition_value.size() == reward_type.size(), "condition_value",
                 "one target is needed for each item of reward_type");
  // Has to follow the size checks, since CheckGrade indexes all three lists with the same grade.
  for (int grade = 0; grade < GradeCount(); ++grade) CheckGrade(reader, grade);
}

DataAchievement* DataAchievement::Get(std::string_view nameRef) {
  DataAchievement* achievement = Find(&DataAchievement::name_ref, nameRef);
  if (!achievement) engine::log::Error("{} : 업적 데이터가 없습니다.", nameRef);
  return achievement;
}

bool DataAchievement::IsClaimed(std::string_view nameRef, int grade) {
  const DataAchievement* achievement = Get(nameRef);
  // With 2 grades claimed, grades 0 and 1 give true and grade 2 gives false. An unknown name reads
  // as not claimed.
  return achievement && achievement->CurrentGrade() > grade;
}

void DataAchievement::InitializeAll() {
  for (DataAchievement* achievement : GetAll()) achievement->Initialize();
}

// Passes the count and not the last index, because a complete achievement has progress equal to
// the count.
void DataAchievement::Initialize() { LoadProgress(0, GradeCount()); }

bool DataAchievement::IsSpend() const {
  return condition_type == ConditionType::SpendFish ||
         condition_type == ConditionType::SpendHeart || condition_type == ConditionType::SpendBell;
}

CurrencyType DataAchievement::RewardType() const { return reward_type[ShownGrade()]; }

int DataAchievement::RewardValue() const {
  return IsCounted(RewardType()) ? std::stoi(RewardName()) : -1;
}

const std::string& DataAchievement::RewardName() const { return reward_value[ShownGrade()]; }

int DataAchievement::CurrentTarget() const { return std::stoi(condition_value[ShownGrade()]); }

common::Groups DataAchievement::CurrentSpendTarget() const {
  return common::ListedIntExpression::StringToList(condition_value[ShownGrade()]);
}

// A slip in a late grade should stop start-up, not the claim that reaches it weeks later.
void DataAchievement::CheckGrade(const RowReader& reader, int grade) const {
  const CurrencyType reward = reward_type[grade];
  reader.Require(IsCounted(reward) || IsNamed(reward), "reward_type", "no such kind of reward");
  if (IsCounted(reward)) reader.ParseInt32("reward_value", reward_value[grade]);
  // The split matches the readers: CurrentSpendTarget takes a big number, while CurrentTarget
  // needs one that fits an int.
  if (IsSpend()) {
    reader.RequireAmount("condition_value", condition_value[grade]);
  } else {
    reader.ParseInt32("condition_value", condition_value[grade]);
  }
}

// With 3 grades, 1 claimed gives index 1, and 3 claimed gives index 2, so a complete achievement
// keeps showing its last grade instead of reading past the lists.
int DataAchievement::ShownGrade() const { return std::clamp(CurrentGrade(), 0, GradeCount() - 1); }

}  // namespace data
