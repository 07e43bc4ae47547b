/*
 * Works out which buttons would carry out one wish, by reading the game's tables and pop-ups as
 * they stand, and presses nothing itself. Each public function first decides whether there is
 * something to want, then lists the way from the button that opens a pop-up to the one that
 * settles the matter. Nothing is remembered between calls, so an errand holds for the moment it
 * was asked for. The nodes in it belong to the scene and are only borrowed.
 */
#include "playtest/errands.h"

#include <map>

#include "data/tables/data_costume.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "game/field/entity_manager.h"
#include "game/field/themes.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/game_manager.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/map/pop_up_reward.h"
#include "game/progress/map/theme_progress.h"
#include "game/progress/map/theme_view.h"
#include "game/progress/tasks/quest_view.h"
#include "game/progress/tasks/task_manager.h"
#include "game/ui/buttons/fever_button.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/popups/pop_up_booster.h"
#include "game/ui/popups/pop_up_costume.h"
#include "game/ui/popups/pop_up_deco.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/popups/pop_up_tomb.h"
#include "game/ui/rows/costume_box.h"
#include "game/ui/rows/entity_view.h"
#include "game/ui/rows/offer.h"
#include "game/ui/rows/special_ghost_view.h"

namespace playtest::errands {
namespace {

using namespace common;
using namespace data;
using namespace game;

EntityManager& Field() { return *GameManager::Instance()->entityManager; }
TaskManager& Tasks() { return *GameManager::Instance()->taskManager; }

// Keeps the order given, which is the order of pressing. Each button is dereferenced, so a null
// must be ruled out before the call.
Errand Presses(std::initializer_list<const DefaultButton*> buttons) {
  Errand errand;
  for (const DefaultButton* button : buttons) errand.push_back(&button->GetNode());
  return errand;
}

// A list shows its rows in the order of their table.
template <class View, class Row>
const View& ViewOf(const Row& row, const std::vector<Row*>& rows, const engine::Node& list) {
  // The row is found by its address, so it has to be the object in the table and not a copy. The
  // third row of the table gives index 2 and so the list's child 2.
  const auto index = std::find(rows.begin(), rows.end(), &row) - rows.begin();
  return *list.Children().at(index)->template Get<View>();
}

// Takes the first row in table order that is unbuilt and can be paid, not the cheapest. Null lets
// the caller turn to another list.
template <class Row>
const DefaultButton* BuildButton(const PopUpList& list, CurrencyType currency) {
  const std::vector<Row*>& rows = Row::Get(Field().CurrentTheme());
  for (const Row* row : rows) {
    if (!IsBuilt(*row) && CanLevelUp(*row, currency)) {
      return ViewOf<EntityView>(*row, rows, *list.content).upgradeBtn;
    }
  }
  return nullptr;
}

// The one button of a costume's page buys it, or once it is owned puts it on.
Errand UseCostumePage(const DataCostume& costume) {
  const PopUpTomb& tomb = *Tasks().popUpTomb;
  const auto& tile = ViewOf<CostumeBox>(costume, DataCostume::GetAll(), *tomb.content);
  // The page's button is the same for every costume, so the tile pressed before it settles which
  // one is meant.
  return Presses({tomb.openButton, tile.button, tomb.popUpCostume->button});
}

// Special cat spirits have a page of their own in the list, so it is turned to before the row is
// pressed.
Errand Buy(const DataSpecialGhost& ghost) {
  const PopUpGhost& list = *Tasks().popUpGhost;
  const auto& row =
      ViewOf<SpecialGhostView>(ghost, DataSpecialGhost::GetAll(), *list.specialContent);
  return Presses({list.openButton, list.specialButton, row.button});
}

// The level must be exactly kUnlocked, so a costume at kOwned or kWorn is not bought again.
template <class Row>
bool IsSoldForBells(const Row& row) {
  return row.price_type == CurrencyType::Bell && row.Level() == Row::kUnlocked;
}

// Null if the theme has no level to sell.
template <class Row>
const ListedInt* LowestPrice(int theme) {
  const ListedInt* lowest = nullptr;
  for (const Row* row : Row::Get(theme)) {
    // Prices are compared by subtraction: with 50 as the lowest so far, a price of 30 takes over
    // because 50 can spare it. The result points into the row and is not a copy.
    if (HasNextLevel(*row) && (!lowest || lowest->CanSub(row->CurrentPrice().BaseValue()))) {
      lowest = &row->CurrentPrice();
    }
  }
  return lowest;
}

// The price there must be payable now, while the one here counts even if it is not. With 100 fish,
// 80 here and 60 there is true, but 150 here and 120 there is false.
template <class Row>
bool IsCheaperElsewhere(CurrencyType currency) {
  const ListedInt* here = LowestPrice<Row>(Field().CurrentTheme());
  const ListedInt* there = LowestPrice<Row>(OtherTheme(Field().CurrentTheme()));
  return there && CanAfford(currency, there->BaseValue()) &&
         (!here || here->CanSub(there->BaseValue()));
}

}  // namespace

// Only the first theme of the table is looked at, and only kCleared gives an errand.
Errand TakeThemeReward() {
  const DataTheme& theme = *DataTheme::GetAll().front();
  if (theme.State() != DataTheme::kCleared) return {};
  const PopUpMap& map = *Field().popUpMap;
  return Presses(
      {map.openButton, map.GetView(theme.id).themeProgress->rewardButton, map.popUpReward->button});
}

// Decorations are looked at only if no cat spirit can be built. The way to a spirit includes
// normalButton because the list may be showing its special page.
Errand BuildSomethingNew() {
  const PopUpGhost& ghosts = *Tasks().popUpGhost;
  if (const DefaultButton* button = BuildButton<DataGhost>(ghosts, CurrencyType::Fish)) {
    return Presses({ghosts.openButton, ghosts.normalButton, button});
  }
  const PopUpDeco& decos = *Tasks().popUpDeco;
  if (const DefaultButton* button = BuildButton<DataDeco>(decos, CurrencyType::Heart)) {
    return Presses({decos.openButton, button});
  }
  return {};
}

// Finds the finest owned costume of each part, then deals with the first part that isn't wearing
// its own. One call changes one part at most, so a full change of clothes takes several calls.
Errand DressUp() {
  std::map<PartType, const DataCostume*> finest;
  for (const DataCostume* costume : DataCostume::GetAll()) {
    // Worn costumes have to pass this test too, so kWorn must rank above kOwned. Otherwise a
    // lesser costume could replace the one being worn.
    if (costume->Level() < DataCostume::kOwned) continue;
    // A part seen for the first time gets a null entry here, and the reference writes the choice
    // straight into the map. Of two equal grades the earlier row stays.
    const DataCostume*& best = finest[costume->part];
    if (!best || costume->grade > best->grade) best = costume;
  }
  for (const auto& [part, costume] : finest) {
    if (costume->Level() != DataCostume::kWorn) return UseCostumePage(*costume);
  }
  return {};
}

// The map sorts by price, so its first entry is the cheapest. If that one is too dear, so are the
// rest: with 200 bells and prices of 120, 300 and 500, the errand is the one for 120. At equal
// prices the later entry replaces the earlier.
Errand SpendBells() {
  std::map<int, Errand> byPrice;
  for (const DataCostume* costume : DataCostume::GetAll()) {
    if (IsSoldForBells(*costume))
      byPrice[std::stoi(costume->price_value)] = UseCostumePage(*costume);
  }
  for (const DataSpecialGhost* ghost : DataSpecialGhost::GetAll()) {
    if (IsSoldForBells(*ghost)) byPrice[std::stoi(ghost->price)] = Buy(*ghost);
  }
  if (byPrice.empty()) return {};
  const auto& [price, errand] = *byPrice.begin();
  return CanAfford(CurrencyType::Bell, ListedIntExpression::FromInt(price)) ? errand : Errand{};
}

Errand StartFever(bool wantsTreat) {
  const DataQuest* quest = Tasks().CurrentQuest();
  // A quest whose box can already be pressed needs no further fever.
  const bool isAskedFor =
      quest && quest->condition_type == ConditionType::OnSuper && !Tasks().questView->Interactive();
  const bool isWanted = wantsTreat || isAskedFor || CanAfford(CurrencyType::Ticket, {1});
  const DefaultButton* buyButton = Tasks().popUpBooster->buyButton;
  // The last button is tested before the first is pressed, so no pop-up is opened for a fever that
  // can't be bought.
  if (!isWanted || !buyButton->Interactable()) return {};
  return Presses({Field().comboFeverManager->feverButton, buyButton});
}

Errand MoveToCheaperTheme() {
  const PopUpMap& map = *Field().popUpMap;
  // A move would cut a fever short.
  if (!map.openButton->Interactable() || ComboFeverManager::IsSuperFever()) return {};
  // One currency is reason enough: the move is dropped only if neither fish nor hearts favour the
  // other theme.
  if (!IsCheaperElsewhere<DataGhost>(CurrencyType::Fish) &&
      !IsCheaperElsewhere<DataDeco>(CurrencyType::Heart)) {
    return {};
  }
  return Presses({map.openButton, map.GetView(OtherTheme(Field().CurrentTheme())).button});
}

}  // namespace playtest::errands
