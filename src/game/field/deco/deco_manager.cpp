/*
 * Keeps one running fish income and pays it every second, while showing one theme's decorations at
 * a time. The income starts from the rows passed to Initialize and then grows by message, so
 * SetTheme can swap scenery and list without touching it. What alters the list ends in CheckBadge,
 * and what alters the income or the fever ends in SetText.
 */
#include "game/field/deco/deco_manager.h"

#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "data/tables/data_deco.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "game/field/entity.h"
#include "game/ui/popups/pop_up_deco.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

// Long enough for the list to get out of the way.
constexpr float kSecondsBeforeSpawn = 0.5f;

}  // namespace

void DecoManager::Initialize(const std::vector<DataDeco*>& dataDecos) {
  popUpDeco->Initialize();
  // This replaces the whole Income, so it has to come before the rows are added.
  _fishPerSec = Income(DataConfig::Get("super_sec_weight"));
  EventManager::StartListening(this, &DecoManager::OnFishPerSecIncrease);
  for (const DataDeco* row : dataDecos) _fishPerSec.Add(row->CurrentValue().BaseValue());
  SetText();
  PayEverySecond();
}

void DecoManager::SetTheme(int theme, const std::vector<DataDeco*>& dataDecos) {
  // Going from theme 1 to 2 hides themes[0] and shows themes[1]. On the first call _theme is still
  // its default of 1.
  themes.at(_theme - 1)->SetActive(false);
  _theme = theme;
  themes.at(theme - 1)->SetActive(true);

  _decoViews.Clear();
  for (DataDeco* row : dataDecos) {
    decoList.at(row->id - 1)->Spawn(/*immediately=*/true, /*active=*/row->Level() > 0);
    _decoViews.Add(popUpDeco->SpawnView(), CurrencyType::Heart, *row);
  }
  CheckBadge();
}

void DecoManager::OnEnhance(const EnhanceEventMessage& message) {
  // Level 1 means newly acquired; later levels only refresh the list.
  if (message.Type == EntityType::Deco && message.Level == 1) SpawnDeco(message.ID);
  _decoViews.OnEnhance(message);
  CheckBadge();
}

void DecoManager::OnCurrencyChange() {
  _decoViews.OnCurrencyChange();
  CheckBadge();
}

void DecoManager::OnBonusFishPerSecChange(float weight) {
  _fishPerSec.SetBonus(weight);
  SetText();
}

void DecoManager::SuperFeverOn() {
  for (Entity* deco : decoList) {
    if (deco->IsActive()) deco->OnDance();
  }
  SetText();
}

void DecoManager::SuperFeverOff() {
  for (Entity* deco : decoList) {
    if (deco->IsActive()) deco->OffDance();
  }
  SetText();
}

void DecoManager::UnlocKAll() {
  _decoViews.UnlockAll();
  CheckBadge();
}

void DecoManager::OnFishPerSecIncrease(const FishPerSecIncreaseEventMessage& message) {
  _fishPerSec.Add(message.Amount);
  SetText();
}

void DecoManager::SetText() { fishPerSecText->SetText(_fishPerSec.Current().FormattedValue()); }

void DecoManager::CheckBadge() { popUpDeco->CheckBadge(_decoViews.UnlockedViews()); }

Task DecoManager::PayEverySecond() {
  // No payments start until there is a normal income to pay.
  co_await WaitUntil(
      [this] { return !ListedIntExpression::IsEmpty(_fishPerSec.Normal().WeightedValue()); });
  while (true) {
    co_await Delay(1);
    // Read afresh each second, so an upgrade, bonus or fever counts from the next payment.
    PayIncome(IconType::Fish, _fishPerSec.Current().WeightedValue(), fishPivot->WorldPosition());
  }
}

Task DecoManager::SpawnDeco(int id) {
  if (popUpDeco->IsOpen()) popUpDeco->Close();
  co_await Delay(kSecondsBeforeSpawn);
  decoList.at(id - 1)->Spawn(/*immediately=*/false, /*active=*/true);
}

}  // namespace game
