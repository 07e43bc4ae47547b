#pragma once

#include "common/big_number/listed_int.h"
#include "common/enums.h"
#include "common/save_keys.h"
#include "common/singleton.h"
#include "engine/async/task.h"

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

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnPause(bool isPaused) override;
  // Unlike other singletons it stays reachable, because others need it while they quit.
  void OnQuit() override;

  void LoadProgress();
  void Initialize();
  engine::Task StrikeOffAbsence();

  bool _pause = false;
  double _pauseLoggingTimer = 0;
  bool _hasWarnedOfFailedSave = false;
};

}  // namespace game
