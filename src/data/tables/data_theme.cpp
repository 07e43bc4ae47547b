/*
 * Works out how far a theme has come from the levels of its decorations and cat spirits, and moves
 * it from not cleared to cleared. Asking for progress is therefore not a pure read: GetProgress
 * can change the state, publish it, save it and log it. ThemedRow::LevelUp relies on this and
 * calls it for its effect alone.
 */
#include "data/tables/data_theme.h"

#include <algorithm>

#include "common/event_manager.h"
#include "common/event_messages.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "services/analytics/analytics_logger.h"

namespace data {
namespace {

// Only the first theme has a reward to give, and the third has no rows yet.
constexpr int kClearableTheme = 1;
constexpr int kUnplayableTheme = 3;
// Shows as 99.99%.
constexpr float kMaxUnclearedRatio = 0.9999f;

std::vector<const ThemedRow*> RowsOf(int theme) {
  std::vector<const ThemedRow*> rows;
  for (const DataDeco* deco : DataDeco::Get(theme)) rows.push_back(deco);
  for (const DataGhost* ghost : DataGhost::Get(theme)) rows.push_back(ghost);
  return rows;
}

}  // namespace

void DataTheme::Create(RowReader& reader) {
  ProgressRow::Create(reader);
  reader.Require(id == reader.Position(), "id", "ids must count up from 1");
  unlock_type = reader.ToEnum("unlock_type", common::EntityType::None, common::EntityType::Theme);
  unlock_target = reader.ToString("unlock_target");
  unlock_level = reader.ToInt32("unlock_level");
}

void DataTheme::InitializeAll() {
  for (DataTheme* theme : GetAll()) theme->Initialize();
}

// Create holds each id to its row's position, so theme 2 is at index 1. An id out of range throws.
DataTheme::Completion DataTheme::GetProgress(int theme) {
  return GetAll().at(theme - 1)->GetProgress();
}

void DataTheme::Initialize() { LoadProgress(kNotCleared, kRewardTaken); }

void DataTheme::SetState(int state) {
  // Set before the event, so that listeners already read the new state. The save below takes
  // State() again, so a state that a listener sets in the meantime is not overwritten.
  SetUnsavedProgress(state);
  common::EventManager::TriggerEvent(common::EnhanceEventMessage{
      .Type = common::EntityType::Theme, .ID = id, .NameRef = name_ref, .Level = state});
  // Last, so that a kill can't keep the state without what its listeners hand out.
  SetProgress(State());
}

DataTheme::Completion DataTheme::GetProgress() {
  // Returns before RowsOf, whose lookups log an error for a theme without rows.
  if (id == kUnplayableTheme) return {State(), 0};
  if (State() != kNotCleared) return {State(), 1};
  const std::vector<const ThemedRow*> rows = RowsOf(id);
  // Without rows, all_of would be true and the average would divide by zero.
  if (rows.empty()) return {State(), 0};

  const bool isComplete =
      std::all_of(rows.begin(), rows.end(), [](const auto* row) { return row->IsMaxLevel(); });
  if (isComplete && id == kClearableTheme) {
    SetState(kCleared);
    services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::ClearTheme, {"ID", name_ref});
    return {kCleared, 1};
  }

  float sum = 0;
  for (const ThemedRow* row : rows) {
    // A locked row is at -1 and counts as 0. Levels -1 and 5 with a maximum of 10 give (0 + 0.5) /
    // 2 = 0.25.
    sum += static_cast<float>(std::max(row->Level(), 0)) / static_cast<float>(row->max_level);
  }
  return {State(), std::min(sum / static_cast<float>(rows.size()), kMaxUnclearedRatio)};
}

}  // namespace data
