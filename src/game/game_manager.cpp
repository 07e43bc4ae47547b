#include "game/game_manager.h"

#include "data/data_manager.h"
#include "data/localization/localization.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/currency_manager.h"
#include "game/field/entity_manager.h"
#include "game/field/themes.h"
#include "game/progress/tasks/task_manager.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/popups/pop_up_setting.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

constexpr double kSecondsBetweenPauseSummaries = 600;
constexpr int kFramesPerSecond = 60;
// A game that is killed or crashes saves no quit time, so the saved one follows play: at most this
// much play is ever paid again as an absence.
constexpr double kSecondsBetweenQuitTimes = 30;

struct FishVisibility {
  bool isVisible = true;
};

WallTime SavedTime(const char* key) { return SaveFile().GetTime(key, WallNow()); }

WallTime TakeQuitTime() {
  if (!SaveFile().GetBool(save_key::kHasFakeQuit, false)) return SavedTime(save_key::kQuitTime);
  SaveFile().Delete(save_key::kHasFakeQuit);
  return SavedTime(save_key::kFakeQuitTime);
}

}  // namespace

bool& GameManager::IsVisible() { return RunLocal<FishVisibility>().isVisible; }

const ListedInt& GameManager::GetCurrency(CurrencyType type) const {
  return currencyManager->GetAmount(type);
}

Vec2 GameManager::GetIconPosition(CurrencyType type) const {
  return currencyManager->GetIconPosition(type);
}

void GameManager::StartDelivery() { entityManager->StartDelivery(); }

void GameManager::StartGraveRat() { entityManager->StartGraveRat(); }

void GameManager::Unlock(EntityType type) { entityManager->UnlockAll(type); }

void GameManager::UnlockTheme2() { entityManager->UnlockTheme2(); }

void GameManager::ActiveAllQuest() { taskManager->ActiveAllQuest(); }

void GameManager::QuitLogging() const {
  using services::AnalyticsEvent;
  using services::AnalyticsLogger;
  const auto logFlow = [this](AnalyticsEvent event, ConditionType earn, ConditionType spend) {
    using ListedIntExpression::ListToString;
    AnalyticsLogger::LogEvent(event, {"Earn", ListToString(taskManager->GetConditionListInt(earn))},
                              {"Spend", ListToString(taskManager->GetConditionListInt(spend))});
  };
  const auto logCount = [this](AnalyticsEvent event, ConditionType counter) {
    AnalyticsLogger::LogEvent(event,
                              {"Count", std::to_string(taskManager->GetConditionCount(counter))});
  };

  const int seconds = static_cast<int>(Time::Now());
  AnalyticsLogger::LogEvent(AnalyticsEvent::GamePlayTime,
                            {"Playtime", Format("{0:D2}h {1:D2}m {2:D2}s", seconds / 3600,
                                                seconds / 60 % 60, seconds % 60)});
  logFlow(AnalyticsEvent::CurrencyFish, ConditionType::EarnFish, ConditionType::SpendFish);
  logFlow(AnalyticsEvent::CurrencyHeart, ConditionType::EarnHeart, ConditionType::SpendHeart);
  logFlow(AnalyticsEvent::CurrencyBell, ConditionType::EarnBell, ConditionType::SpendBell);
  logCount(AnalyticsEvent::TapManualTomb, ConditionType::TouchTomb);
  logCount(AnalyticsEvent::TapManualBubble, ConditionType::TouchHeart);
  logCount(AnalyticsEvent::LevelTomb, ConditionType::EnhanceTomb);
  logCount(AnalyticsEvent::LevelAllGhost, ConditionType::EnhanceGhost);
  logCount(AnalyticsEvent::LevelAllDeco, ConditionType::EnhanceDeco);
}

void GameManager::OnCreate() {
  // Each step needs the ones before it, so a half-started game must not play on.
  try {
    ClearSaveIfAsked();
    _lastQuitTime = SavedTime(save_key::kQuitTime);
    DataManager::Instance()->Initialize();
    LoadProgress();
    uiManager->Initialize();
    Initialize();
  } catch (const std::exception& error) {
    throw FatalError(error.what());
  }
}

// Before anything loads, since a running game would write its state straight back.
void GameManager::ClearSaveIfAsked() const {
  if (!SaveFile().GetBool(save_key::kDataClear, false)) return;
  const bool isPresetWanted = SaveFile().GetBool(save_key::kPresetAfterClear, false);
  SaveFile().DeleteAll();
  if (isPresetWanted && presetAfterClear) presetAfterClear();
}

void GameManager::LoadProgress() {
  for (const int theme : kPlayableThemes) DataDeco::Initialize(theme);
  for (const int theme : kPlayableThemes) DataGhost::Initialize(theme);
  DataSpecialGhost::InitializeAll();
  DataTheme::InitializeAll();
  DataTomb::Get()->Initialize();
  DataAchievement::InitializeAll();

  DataDeco::CheckLock();
  DataGhost::CheckLock();
  DataSpecialGhost::CheckLock();
}

void GameManager::Initialize() {
  currencyManager->Initialize();
  entityManager->Initialize();
  taskManager->Initialize();
  DataCostume::CheckLock();
  currencyManager->CreditUpcoming();
}

void GameManager::OnStart() {
  popUpSetting->Initialize();
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.Initialze();

  // The frame's changes are written together: the absence is paid, or offered and kept, in the
  // write that starts the next one, so that a kill can neither lose it nor pay it again. So too at
  // a resume.
  const WallTime quitTime = TakeQuitTime();
  if (tutorial.IntroTutorialsClear(TutorialType::Booster))
    entityManager->GetOfflineReward(quitTime);
  SaveQuitTime();

  Host& host = App::Current().GetHost();
  host.KeepScreenAwake();
  host.SetTargetFrameRate(kFramesPerSecond);
}

// Time played is never absence, not even with an offer open: the offer keeps what it covers.
void GameManager::KeepAbsenceStartCurrent() {
  if (!_pause && Time::Now() >= _nextQuitTimeSave) SaveQuitTime();
}

void GameManager::SaveQuitTime() {
  SaveFile().Set(save_key::kQuitTime, WallNow());
  _nextQuitTimeSave = Time::Now() + kSecondsBetweenQuitTimes;
}

void GameManager::Update() {
  KeepAbsenceStartCurrent();
  if (_hasWarnedOfFailedSave || !SaveFile().HasFailedWrites()) return;
  _hasWarnedOfFailedSave = true;
  uiManager->ShowWarning(Localization::ToText("text_save_failed"));
}

void GameManager::OnPause(bool isPaused) {
  if (isPaused) {
    if (Time::Now() > _pauseLoggingTimer) {
      _pauseLoggingTimer = Time::Now() + kSecondsBetweenPauseSummaries;
      QuitLogging();
    }
    log::Info("일시정지 시작 : {0}", FormatLocalTime(WallNow()));
    _pausedAt = WallNow();
    SaveFile().Set(save_key::kQuitTime, _pausedAt);
  } else if (_pause) {
    log::Info("일시정지 해제 : {0}", FormatLocalTime(WallNow()));
    entityManager->GetOfflineReward(SavedTime(save_key::kQuitTime));
    SaveQuitTime();
  }
  _pause = isPaused;
}

// The summary goes out through the analytics' own quit hook, once.
void GameManager::OnQuit() {
  // A minimised game's absence began when it was minimised.
  SaveFile().Set(save_key::kQuitTime, _pause ? _pausedAt : WallNow());
}

}  // namespace game
