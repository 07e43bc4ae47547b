/*
 * Works out progress figures on demand from the data tables and the running game's managers, and
 * keeps nothing itself. Plain counts come back as numbers, while the shares of a whole pass
 * through OutOf as text. The tables must be loaded, and some figures also need the GameManager, so
 * call these once the game has started.
 */
#include "playtest/standing.h"

#include <fmt/format.h>

#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "game/field/entity_manager.h"
#include "game/game_manager.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/tasks/task_manager.h"
#include "game/ui/buttons/default_button.h"

namespace playtest::standing {
namespace {

using namespace data;
using game::GameManager;

std::string OutOf(int done, std::size_t all) { return fmt::format("{}/{}", done, all); }

template <class Row>
int RowMilestones() {
  // A row counts once when it is owned and again at its maximum level: six owned rows, two of them
  // finished, make 8.
  const auto finished = std::ranges::count_if(Row::GetAll(), &Row::IsMaxLevel);
  return Row::GetCollectCount() + static_cast<int>(finished);
}

}  // namespace

int Levels() {
  return DataTomb::Get()->Level() + DataGhost::GetAllLevelUpCount() +
         DataDeco::GetAllLevelUpCount();
}

int Milestones() {
  return RowMilestones<DataGhost>() + RowMilestones<DataDeco>() + DataCostume::GetCollectCount() +
         DataSpecialGhost::GetCollectCount();
}

bool HasSpirit() { return DataGhost::GetCollectCount() > 0; }

bool IsMapOpen() {
  // Asks the map's own button, so the condition for opening the map isn't repeated here.
  return GameManager::Instance()->entityManager->popUpMap->openButton->Interactable();
}

bool IsThemeRewardTaken() {
  return DataTheme::GetAll().front()->State() == DataTheme::kRewardTaken;
}

std::string Quests() {
  // The current quest is still under way, so an ID of 27 means 26 done.
  return OutOf(GameManager::Instance()->taskManager->CurrentQuestID() - 1,
               DataQuest::GetAll().size());
}

std::string Grades() {
  int claimed = 0;
  std::size_t all = 0;
  for (const DataAchievement* achievement : DataAchievement::GetAll()) {
    // Adds up grades, not achievements: one at 2 of 5 and another at 3 of 3 make 5/8.
    claimed += achievement->CurrentGrade();
    all += achievement->GradeCount();
  }
  return OutOf(claimed, all);
}

std::string Costumes() {
  return OutOf(DataCostume::GetCollectCount(), DataCostume::GetAll().size());
}

std::string SpecialSpirits() {
  return OutOf(DataSpecialGhost::GetCollectCount(), DataSpecialGhost::GetAll().size());
}

float ThemePercent(int theme) { return DataTheme::GetProgress(theme).ratio * 100; }

std::string GradesLeft() {
  std::vector<std::string> items;
  for (const DataAchievement* achievement : DataAchievement::GetAll()) {
    if (achievement->IsComplete()) continue;
    items.push_back(fmt::format("{} {}", achievement->name_ref,
                                achievement->GradeCount() - achievement->CurrentGrade()));
  }
  // An explicit word keeps the printed figure from being blank when nothing is left.
  return items.empty() ? "none" : fmt::format("{}", fmt::join(items, ", "));
}

}  // namespace playtest::standing
