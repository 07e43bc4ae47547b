#pragma once

#include <functional>

#include "common/big_number/listed_int.h"
#include "common/enums.h"
#include "common/save_keys.h"
#include "common/singleton.h"
#include "engine/async/task.h"
#include "engine/core/time.h"

namespace game {

class CurrencyManager;
class EntityManager;
class PopUpSetting;
class TaskManager;
class UIManager;

// Brings the game up in its fixed order, and carries it through pause, resume and quit.
class GameManager : public common::Singleton<GameManager> {
 public:
  UIManager* uiManager = nullptr;
  CurrencyManager* currencyManager = nullptr;
  EntityManager* entityManager = nullptr;
  TaskManager* taskManager = nullptr;
  engine::Node* particleContainer = nullptr;
  PopUpSetting* popUpSetting = nullptr;
  // Writes what a cleared save begins with, when a cheat asked for it.
  std::function<void()> presetAfterClear;

  // While false, the tomb pays its fish without showing them.
  static bool& IsVisible();

  const common::ListedInt& GetCurrency(common::CurrencyType type) const;
  engine::Vec2 GetIconPosition(common::CurrencyType type) const;
  engine::Node& ParticleContainer() const { return *particleContainer; }

  void StartDelivery();
  void StartGraveRat();
  void Unlock(common::EntityType type);
  void UnlockTheme2();
  void ActiveAllQuest();

  // Sends the summary analytics.
  void QuitLogging() const;
  // The start of the absence that this run began with. The save holds a later one once the game
  // has started.
  engine::WallTime LastQuitTime() const { return _lastQuitTime; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnPause(bool isPaused) override;
  // Unlike other singletons it stays reachable, because others need it while they quit.
  void OnQuit() override;

  void ClearSaveIfAsked() const;
  void LoadProgress();
  void Initialize();
  void KeepAbsenceStartCurrent();
  void SaveQuitTime();

  bool _pause = false;
  double _pauseLoggingTimer = 0;
  // In game time: when "quitTime" is next moved up to now.
  double _nextQuitTimeSave = 0;
  engine::WallTime _pausedAt;
  engine::WallTime _lastQuitTime;
  bool _hasWarnedOfFailedSave = false;
};

}  // namespace game
