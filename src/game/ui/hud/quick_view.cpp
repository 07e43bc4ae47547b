/*
 * Keeps two candidates, the cheapest entity for fish and the cheapest for hearts, and puts one of
 * them on the upgrade button. SetTheme supplies the rows and has to come before either search.
 * Price searches replace the candidates, while purse changes only choose between them again. Both
 * paths end in SetInteractive, which redraws through Set when needed and updates whether the
 * button can be pressed.
 */
#include "game/ui/hud/quick_view.h"

#include "common/event_manager.h"
#include "data/data_manager.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_tomb.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using data::IEntityData;
using engine::Vec2;

namespace {

constexpr Vec2 kIconSize{80};
// A cat spirit's picture has more air round it.
constexpr Vec2 kCatIconSize{100};
constexpr Vec2 kCatIconPosition{0, 8};

// True if a's price cannot cover b's. Only the amounts count, even across currencies: 50 fish is
// cheaper than 80 hearts, and equal prices are not cheaper either way.
bool IsCheaper(const IEntityData& a, const IEntityData& b) {
  return !a.CurrentPrice().CanSub(b.CurrentPrice().BaseValue());
}

// Of `best` and the rows that have a level to sell; a tie keeps the earlier one.
template <class Row>
IEntityData* Cheapest(IEntityData* best, const std::vector<Row*>& rows) {
  for (Row* row : rows) {
    if (HasNextLevel(*row) && (!best || IsCheaper(*row, *best))) best = row;
  }
  return best;
}

}  // namespace

void QuickView::SetTheme(data::DataTomb& dataTomb, const std::vector<data::DataGhost*>& dataGhosts,
                         const std::vector<data::DataDeco*>& dataDecos) {
  _dataTomb = &dataTomb;
  _dataGhosts = dataGhosts;
  _dataDecos = dataDecos;
  // The heart candidate still belongs to the former theme here, so this search makes no choice;
  // the next one does.
  FindLowestFishPriceEntity(true);
  FindLowestHeartPriceEntity();
  upgradeBtn->SetOnClick([this] { LevelUp(); }, true);
}

void QuickView::FindLowestFishPriceEntity(bool isFirst) {
  // The tomb is the starting candidate, so this is not null even when no ghost has a level to
  // sell.
  _lowestFishData = Cheapest(_dataTomb, _dataGhosts);
  _isStale = true;
  if (!isFirst) SetInteractive();
}

void QuickView::FindLowestHeartPriceEntity() {
  _lowestHeartData = Cheapest(nullptr, _dataDecos);
  _isStale = true;
  SetInteractive();
}

void QuickView::SetInteractive() {
  // The widget can be enabled before its first theme.
  if (!_lowestFishData) return;
  const bool isDecoration = PrefersDecoration();
  // Set reads the type for the picture's size and the price, so it has to be assigned first.
  _currentType = isDecoration ? CurrencyType::Heart : CurrencyType::Fish;
  Set(isDecoration ? *_lowestHeartData : *_lowestFishData);
  // Stays outside Set, which returns early for an unchanged offer although the purse may have
  // changed.
  upgradeBtn->SetInteractive(CanLevelUp(*_currentData, _currentType));
}

void QuickView::LevelUp() {
  BuyLevel(*upgradeBtn, *_currentData);
  data::DataManager::Instance()->LevelUpFX();
}

void QuickView::OnEnable() {
  EventManager::StartListening(this, &QuickView::OnFishHeartChange);
  // The purse has gone on filling while the widget was hidden.
  SetInteractive();
}

void QuickView::OnDisable() { EventManager::StopListening(this, &QuickView::OnFishHeartChange); }

void QuickView::OnFishHeartChange(const CurrencyChangeEventMessage& message) {
  if (message.Type == CurrencyType::Fish || message.Type == CurrencyType::Heart) SetInteractive();
}

bool QuickView::PrefersDecoration() const {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (!_lowestHeartData || !tutorial || !tutorial->IntroTutorialsClear(TutorialType::CreateDeco)) {
    return false;
  }
  const bool fishOk = CanLevelUp(*_lowestFishData, CurrencyType::Fish);
  const bool heartOk = CanLevelUp(*_lowestHeartData, CurrencyType::Heart);
  // If just one can be paid, it wins. Otherwise 50 fish against 80 hearts offers the fish, and a
  // tie goes to the decoration.
  return fishOk != heartOk ? heartOk : !IsCheaper(*_lowestFishData, *_lowestHeartData);
}

void QuickView::Set(IEntityData& data) {
  if (&data == _currentData && !_isStale) return;
  _currentData = &data;
  _isStale = false;

  const bool isCat = _currentType == CurrencyType::Fish && &data != _dataTomb;
  iconImage->sprite = data.GetIcon();
  iconImage->GetNode().size = isCat ? kCatIconSize : kIconSize;
  iconImage->GetNode().position = isCat ? kCatIconPosition : Vec2{0};
  levelText->SetText(LevelText(data));
  ShowLevelUp(*upgradeBtn, data, _currentType);
  // Something new is only ever built by a press of its own.
  if (!IsBuilt(data)) upgradeBtn->CancelHold();
}

}  // namespace game
