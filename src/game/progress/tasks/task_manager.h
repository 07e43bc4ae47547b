#pragma once

#include <map>

#include "common/event_messages.h"
#include "engine/scene/component.h"
#include "game/progress/tasks/task_counters.h"

namespace data {
class DataAchievement;
class DataQuest;
}  // namespace data

namespace game {

class AchievementView;
class PopUpAchievement;
class PopUpBooster;
class PopUpBox;
class PopUpDeco;
class PopUpGhost;
class PopUpTomb;
class QuestView;

// Counts what the player does, and runs the quest chain and the achievements on those counts.
class TaskManager : public engine::Component {
 public:
  QuestView* questView = nullptr;
  PopUpAchievement* popUpAchievement = nullptr;
  PopUpBox* popUpBox = nullptr;
  // Where the quest box's shortcuts lead.
  PopUpBooster* popUpBooster = nullptr;
  PopUpTomb* popUpTomb = nullptr;
  PopUpGhost* popUpGhost = nullptr;
  PopUpDeco* popUpDeco = nullptr;

  void Initialize();

  // For the integer counters, and for what is spent and earned.
  int GetConditionCount(common::ConditionType type) const { return _counters.Count(type); }
  const common::Groups& GetConditionListInt(common::ConditionType type) const {
    return _counters.Total(type);
  }

  // The position in the chain, from 1; past the last quest when all are done.
  int CurrentQuestID() const { return _currentQuestId; }
  // Saves at once.
  void SetCurrentQuestID(int position);
  // Null when all are done.
  const data::DataQuest* CurrentQuest() const { return _currentQuest; }
  // The row of the achievement on that counter, if there is one.
  AchievementView* GetAchievementView(common::ConditionType type) const;

  // Lights the quest box if its quest is met.
  void SetInteractive();
  // A cheat: every quest can be claimed until the game ends.
  void ActiveAllQuest();

 private:
  void OnTombTap(const common::TombTapEventMessage& message);
  void OnHeartTap(const common::HeartTapEventMessage& message);
  void OnEnhance(const common::EnhanceEventMessage& message);
  void OnComboFever(const common::ComboFeverEventMessage& message);
  void OnSpend(const common::CurrencySpendEventMessage& message);
  void OnEarn(const common::CurrencyEarnEventMessage& message);
  void OnReceiveDelivery(const common::ReceiveDeliveryEventMessage& message);
  void OnUseSkill(const common::UseSkillEventMessage& message);
  void OnGraveRatDie(const common::GraveRatDieEventMessage& message);
  void Subscribe();
  void RecountLevels(common::EntityType type);
  void RecountCollection(common::EntityType type);
  void Increase(common::ConditionType type, int amount = 1);
  void Recount(common::ConditionType type, int count);
  void Accumulate(common::ConditionType type, const common::Groups& amount);
  void Check(common::ConditionType type);

  void SetQuest();
  void UpdateQuest();
  void OnQuestPress();
  void ClaimQuest();
  void TakeShortcut(common::ConditionType type);

  void BuildAchievements();
  void UpdateAchievement(common::ConditionType type);
  void ClaimAchievement(data::DataAchievement& achievement);
  void AdvanceGrade(data::DataAchievement& achievement);

  TaskCounters _counters;
  int _currentQuestId = 1;
  const data::DataQuest* _currentQuest = nullptr;
  std::map<common::ConditionType, AchievementView*> _achievementViews;
  bool _isClear = false;
  bool _allActive = false;
};

}  // namespace game
