/*
 * Turns game events into counters, and counters into progress on the achievements and the current
 * quest. An event handler changes a counter through Increase, Recount or Accumulate, and each of
 * these ends in Check, which refreshes the achievement on that condition and the quest if it waits
 * for the same one. Quests are done one after another, with the position saved as it moves on.
 * Achievements sit side by side, one view per condition, and claiming one moves it to its next
 * grade.
 */
#include "game/progress/tasks/task_manager.h"

#include <optional>

#include "common/event_manager.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_costume_set.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_tomb.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"
#include "engine/widgets/button.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/progress/tasks/achievement_rewards.h"
#include "game/progress/tasks/achievement_view.h"
#include "game/progress/tasks/pop_up_achievement.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_box.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "services/analytics/analytics_logger.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;
using services::AnalyticsEvent;
using services::AnalyticsLogger;

constexpr std::string_view kQuestKey = "CurrentQuestID";

struct CurrencyCounters {
  ConditionType spent;
  ConditionType earned;
};

// Gives the pair of counters for a currency. Tickets aren't counted, so OnSpend and OnEarn skip
// them, while a currency without a case throws.
std::optional<CurrencyCounters> CountersOf(CurrencyType type) {
  using enum ConditionType;
  switch (type) {
    case CurrencyType::Fish: return CurrencyCounters{SpendFish, EarnFish};
    case CurrencyType::Heart: return CurrencyCounters{SpendHeart, EarnHeart};
    case CurrencyType::Bell: return CurrencyCounters{SpendBell, EarnBell};
    case CurrencyType::Ticket: return std::nullopt;
    default: ThrowOutOfRange("type", type);
  }
}

}  // namespace

// The order matters. The achievement rows must exist before they are updated, the quest view needs
// its sprites before SetQuest, and the counters must be loaded before an event or an update looks
// one up.
void TaskManager::Initialize() {
  BuildAchievements();
  // Positions count from 1, and one past the last means that every quest is done. With 50 quests
  // the saved position runs from 1 to 51.
  const int pastTheEnd = static_cast<int>(DataQuest::GetAll().size()) + 1;
  SetCurrentQuestID(SaveFile().GetInt(kQuestKey, 1, 1, pastTheEnd));
  questView->Initialize();
  questView->RewardButton().AddListener([this] { OnQuestPress(); });
  _counters.Load();
  Subscribe();
  // The rows were built without counter values, so their gauges and buttons are filled in here.
  for (const auto& [type, view] : _achievementViews) UpdateAchievement(type);
  SetQuest();
}

// Counters

void TaskManager::Subscribe() {
  EventManager::StartListening(this, &TaskManager::OnTombTap);
  EventManager::StartListening(this, &TaskManager::OnHeartTap);
  EventManager::StartListening(this, &TaskManager::OnEnhance);
  EventManager::StartListening(this, &TaskManager::OnComboFever);
  EventManager::StartListening(this, &TaskManager::OnSpend);
  EventManager::StartListening(this, &TaskManager::OnEarn);
  EventManager::StartListening(this, &TaskManager::OnReceiveDelivery);
  EventManager::StartListening(this, &TaskManager::OnUseSkill);
  EventManager::StartListening(this, &TaskManager::OnGraveRatDie);
}

void TaskManager::OnTombTap(const TombTapEventMessage& message) {
  Increase(ConditionType::TouchTomb, message.TapAmount);
}

void TaskManager::OnHeartTap(const HeartTapEventMessage&) { Increase(ConditionType::TouchHeart); }

void TaskManager::OnEnhance(const EnhanceEventMessage& message) {
  RecountLevels(message.Type);
  // Level 1 is when something joins the collection; later levels leave the collection counts as
  // they are.
  if (message.Level == 1) RecountCollection(message.Type);
}

void TaskManager::OnComboFever(const ComboFeverEventMessage& message) {
  if (!message.IsOn) return;
  if (message.Type == ComboFeverType::Combo) return Increase(ConditionType::OnCombo);
  if (message.Type == ComboFeverType::Super) return Increase(ConditionType::OnSuper);
  ThrowOutOfRange("type", message.Type);
}

void TaskManager::OnSpend(const CurrencySpendEventMessage& message) {
  if (const auto counters = CountersOf(message.Type)) Accumulate(counters->spent, message.Amount);
}

void TaskManager::OnEarn(const CurrencyEarnEventMessage& message) {
  if (const auto counters = CountersOf(message.Type)) Accumulate(counters->earned, message.Amount);
}

void TaskManager::OnReceiveDelivery(const ReceiveDeliveryEventMessage&) {
  Increase(ConditionType::ReceiveDelivery);
}

void TaskManager::OnUseSkill(const UseSkillEventMessage&) { Increase(ConditionType::UseSkill); }

void TaskManager::OnGraveRatDie(const GraveRatDieEventMessage&) {
  Increase(ConditionType::RemoveGraveRat);
}

// Recounts from the tables instead of adding one, so handling the same event twice does no harm.
// Types without a level counter are passed over here and may still count in RecountCollection.
void TaskManager::RecountLevels(EntityType type) {
  switch (type) {
    case EntityType::Tomb: return Recount(ConditionType::EnhanceTomb, DataTomb::Get()->Level());
    case EntityType::Deco:
      return Recount(ConditionType::EnhanceDeco, DataDeco::GetAllLevelUpCount());
    case EntityType::Ghost:
      return Recount(ConditionType::EnhanceGhost, DataGhost::GetAllLevelUpCount());
    default: return;
  }
}

void TaskManager::RecountCollection(EntityType type) {
  switch (type) {
    case EntityType::Deco: return Recount(ConditionType::CollectDeco, DataDeco::GetCollectCount());
    case EntityType::Ghost:
      return Recount(ConditionType::CollectGhost, DataGhost::GetCollectCount());
    case EntityType::SpecialGhost:
      return Recount(ConditionType::CollectSpecialGhost, DataSpecialGhost::GetCollectCount());
    case EntityType::Costume:
      return Recount(ConditionType::CollectCostumeSet, DataCostumeSet::GetCollectCount());
    default: return;
  }
}

void TaskManager::Increase(ConditionType type, int amount) {
  _counters.Add(type, amount);
  Check(type);
}

void TaskManager::Recount(ConditionType type, int count) {
  _counters.Set(type, count);
  Check(type);
}

void TaskManager::Accumulate(ConditionType type, const Groups& amount) {
  _counters.AddToTotal(type, amount);
  Check(type);
}

void TaskManager::Check(ConditionType type) {
  UpdateAchievement(type);
  // The quest pointer is null once the quests have run out, while achievements go on counting.
  if (_currentQuest && _currentQuest->condition_type == type) UpdateQuest();
}

// Quests

void TaskManager::SetCurrentQuestID(int position) {
  // The position, the quest pointer and the saved value change together here, so that they can't
  // drift apart.
  _currentQuestId = position;
  _currentQuest = DataQuest::Get(position);
  SaveFile().Set(kQuestKey, position);
}

void TaskManager::SetInteractive() {
  if (!_currentQuest) return;
  const DataQuest& quest = *_currentQuest;
  // Countable quests compare a counter with the target; the others ask the quest itself.
  const bool isMet = quest.IsCountable()
                         ? _counters.Count(quest.condition_type) >= quest.TargetValue()
                         : quest.CheckCondition();
  if (!isMet) return;
  // Remembers that the condition was met, so that UpdateQuest stops calling this and the start
  // effect doesn't replay with every further count.
  _isClear = true;
  questView->SetInteractive(true);
}

// Makes the current quest and those after it claimable, whether or not their conditions are met,
// since OnQuestPress goes by the view's state and not by `_isClear`. SetQuest reads `_allActive`
// for the later ones.
void TaskManager::ActiveAllQuest() {
  _allActive = true;
  if (_currentQuest) questView->SetInteractive(true);
}

void TaskManager::SetQuest() {
  if (!_currentQuest) return questView->SetDone();
  const DataQuest& quest = *_currentQuest;
  // Cleared before UpdateQuest below, which would otherwise skip the check for the new quest.
  _isClear = false;
  questView->SetInteractive(_allActive);
  if (quest.IsCountable()) {
    questView->SetQuest(quest.title, quest.TargetValue(), quest.reward_type, quest.reward_value);
  } else {
    questView->SetQuest(quest.title, quest.TargetName(), quest.reward_type, quest.reward_value);
  }
  // Counters span the player's whole history, so a new quest may already be met and becomes
  // claimable at once.
  UpdateQuest();
}

// Needs a current quest; both callers check for one first.
void TaskManager::UpdateQuest() {
  const DataQuest& quest = *_currentQuest;
  if (quest.IsCountable()) {
    questView->UpdateQuest(quest.TargetValue(), _counters.Count(quest.condition_type));
  }
  if (!_isClear) SetInteractive();
}

void TaskManager::OnQuestPress() {
  // The same button claims a finished quest or leads to where an unfinished one is done. After the
  // last quest SetDone turns it off, so the null quest isn't reached from here.
  if (questView->Interactive()) {
    ClaimQuest();
  } else {
    TakeShortcut(_currentQuest->condition_type);
  }
}

void TaskManager::ClaimQuest() {
  // Comes before SetQuest, which may start the glow for the next quest; run afterwards, this would
  // put that glow out.
  questView->GetEffect();
  // Raised before the position moves on, because `_currentQuest` then points to the next quest and
  // its reward.
  EventManager::TriggerEvent(DropsEventMessage{.CurrencyType = CurrencyType::Bell,
                                               .StartPos = questView->PopPosition(),
                                               .Amount = _currentQuest->reward_value});
  SetCurrentQuestID(_currentQuestId + 1);
  SetQuest();
  AnalyticsLogger::LogEvent(AnalyticsEvent::ClearQuest, {"ID", std::to_string(_currentQuestId)});
}

// Opens the place where the condition can be worked on. A condition without a case throws, so a
// new kind of quest needs one here.
void TaskManager::TakeShortcut(ConditionType type) {
  switch (type) {
    case ConditionType::TouchTomb:
    case ConditionType::OnCombo: return TutorialManager::Instance()->ClickTomb();
    case ConditionType::EnhanceTomb: return popUpTomb->Open();
    case ConditionType::EnhanceDeco:
    case ConditionType::CollectDeco: return popUpDeco->Open();
    case ConditionType::EnhanceGhost:
    case ConditionType::CollectGhost: return popUpGhost->Open();
    case ConditionType::OnSuper:
      // A second fever would be paid for and then cut short by the end of the first.
      if (ComboFeverManager::CurrentComboFeverType() != ComboFeverType::Super) popUpBooster->Open();
      return;
    default: ThrowOutOfRange("condition_type", type);
  }
}

// Achievements

AchievementView* TaskManager::GetAchievementView(ConditionType type) const {
  const auto found = _achievementViews.find(type);
  // Null is a normal answer: a condition can be counted without an achievement on it.
  return found == _achievementViews.end() ? nullptr : found->second;
}

void TaskManager::BuildAchievements() {
  popUpAchievement->Initialize();
  for (DataAchievement* achievement : DataAchievement::GetAll()) {
    AchievementView& view = popUpAchievement->Spawn();
    // The map holds one view per condition, so of two achievements on the same condition only the
    // later one would be updated.
    _achievementViews[achievement->condition_type] = &view;
    view.Initialize(*achievement, [this, achievement] { ClaimAchievement(*achievement); });
  }
}

void TaskManager::UpdateAchievement(ConditionType type) {
  AchievementView* view = GetAchievementView(type);
  if (!view) return;
  // The table's IsSpend has to agree with the way TaskCounters sorts the condition, or the lookup
  // throws.
  if (view->IsSpend()) {
    view->UpdateValue(_counters.Total(type));
  } else {
    view->UpdateValue(_counters.Count(type));
  }
  // The update may have changed whether this row can be claimed, so the badge and the opening
  // position are worked out again.
  popUpAchievement->CheckBadge();
}

void TaskManager::ClaimAchievement(DataAchievement& achievement) {
  // The box holds one reward at a time, and that grade may not be counted yet.
  if (popUpBox->IsPlaying()) return;
  const Vec2 start = GetAchievementView(achievement.condition_type)->PopPosition();
  // The reward and the new grade are saved as one batch. For a special ghost this batch ends with
  // the box just opened, and GiveSpecialGhost starts another in the box's callback.
  SaveFile().Atomically([&] {
    AchievementRewards{*popUpBox, *popUpAchievement}.Give(
        achievement, start, [this, &achievement] { AdvanceGrade(achievement); });
  });
}

void TaskManager::AdvanceGrade(DataAchievement& achievement) {
  // The grade goes up first, because the logged count, SetGrade and UpdateAchievement all read the
  // new one.
  achievement.SetCurrentGrade(achievement.CurrentGrade() + 1);
  AnalyticsLogger::LogEvent(AnalyticsEvent::ClearAchievement, {"ID", achievement.name_ref},
                            {"Count", std::to_string(achievement.CurrentGrade())});
  GetAchievementView(achievement.condition_type)->SetGrade();
  // SetGrade leaves the gauge and, for an unfinished achievement, the button alone, so the
  // unchanged counter is set against the new target here. With a count of 120 and targets of 50
  // and then 200, the row goes from claimable at 120/50 to locked at 120/200. Had the next target
  // been 100, it could be claimed again at once.
  UpdateAchievement(achievement.condition_type);
}

}  // namespace game
