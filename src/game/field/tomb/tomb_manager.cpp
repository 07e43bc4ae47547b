/*
 * Turns taps, a timer and combos into fish. All three end in PopFish, which picks plain or golden,
 * fixes the amount and either throws a fish that pays later or pays at once. Initialize sets up
 * rates and income and starts the auto tap loop, which keeps running beside everything else. A
 * super fever shortens the loop's interval, changes the golden rate and makes the tomb dance and
 * meow.
 */
#include "game/field/tomb/tomb_manager.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "data/tables/data_tomb.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/currency/purse.h"
#include "game/field/drops/drop_fish.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/field/tomb/costume_manager.h"
#include "game/field/tomb/tomb.h"
#include "game/game_manager.h"
#include "game/ui/popups/pop_up_tomb.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

constexpr FloatRange kSidewaysForce{0.1f, 0.5f};
constexpr FloatRange kUpwardForce{1.0f, 1.5f};
constexpr FloatRange kGraveUpwardForce{0.5f, 1.0f};

constexpr int kSmallestChunk = 5;
constexpr int kLargestChunk = 8;
constexpr float kSecondsBetweenChunks = 0.05f;
constexpr float kSecondsBetweenMeows = 1;

Vec2 RandomForce(bool isGrave) {
  const float x = random::Range(kSidewaysForce);
  const float y = random::Range(isGrave ? kGraveUpwardForce : kUpwardForce);
  return {random::Flip() ? -x : x, y};
}

}  // namespace

void TombManager::Initialize() {
  _autoTapInterval = DataConfig::Get("auto_tap_interval");
  _superAutoTapInterval = DataConfig::Get("super_interval");
  _goldenWeight = DataConfig::Get("golden_weight");
  _goldenRate = DataConfig::Get("golden_rate");
  _superGoldenRate = DataConfig::Get("super_golden_rate");
  // This replaces both incomes, so a weight given to OnBonusFishPerTouchChange earlier would be
  // lost.
  _fishPerTap = _goldenFishPerTap = Income(DataConfig::Get("super_tap_weight"));

  DataTomb& row = *DataTomb::Get();
  row.Initialize();
  EventManager::StartListening(this, &TombManager::OnFishPerTapIncrease);
  // The starting income goes through the same handler as later increases, which needs
  // _goldenWeight to be read by now.
  OnFishPerTapIncrease({.Amount = row.CurrentValue().BaseValue()});
  popUpTomb->Initialize(row);
  AutoTap();
}

void TombManager::InitializeCostume() {
  costumeManager->Initialize();
  EventManager::StartListening(this, &TombManager::OnEquip);
}

float TombManager::GetInterval() const {
  return (ComboFeverManager::IsSuperFever() ? _superAutoTapInterval : _autoTapInterval) /
         _bonusAutoTouchSpeed;
}

// Every type pops a fish, but a Super tap starts no animation here, as the tomb is already
// dancing.
void TombManager::OnTombTouch(ComboFeverType type) {
  PopFromTomb(/*forcedGold=*/false);
  if (type == ComboFeverType::None) tomb->OnTouch();
  if (type == ComboFeverType::Combo) tomb->OnCombo();
}

void TombManager::PopFish(Vec2 pos, bool forcedGold, bool isGrave) {
  const float yOffset = random::Range(-yRange, yRange);
  const float scale = random::Range(minScale, maxScale);
  // Centred on zero: a bias of 0.4 gives -0.2 to 0.2, so a delay of 2 becomes 1.8 to 2.2 seconds.
  const float jitter = random::Range(-collectDelayBias / 2, collectDelayBias / 2);
  const float goldenRate = ComboFeverManager::IsSuperFever() ? _superGoldenRate : _goldenRate;
  const bool isGolden = forcedGold || random::Value() <= goldenRate;
  const IconType icon = isGolden ? IconType::GoldenFish : IconType::Fish;
  // Fixed at the throw, so income that changes while the fish lies there does not alter its worth.
  const Groups amount = (isGolden ? _goldenFishPerTap : _fishPerTap).Current().WeightedValue();
  const Vec2 force = RandomForce(isGrave);

  if (!GameManager::IsVisible()) return PayIncome(icon, amount, pos);

  // Owed from the write that throws it, so that no ending of the game loses it; a theme switch
  // takes it away unpaid.
  AddUpcoming(CurrencyType::Fish, amount);
  DropFish& fish = (isGolden ? goldenFishTemplate : fishTemplate).Spawn(*fishContainer, pos);
  fish.SetSkin(costumeManager->CurrentFishSkin());
  // Both callbacks take back the amount added above, but only the first one pays it.
  fish.JumpingDrop(
      [icon, amount, &fish] {
        RemoveUpcoming(CurrencyType::Fish, amount);
        PayIncome(icon, amount, fish.HudPos());
      },
      [amount] { RemoveUpcoming(CurrencyType::Fish, amount); }, _themeCancelToken, yOffset, pos,
      scale, force, collectDelay + jitter);
}

void TombManager::PopFromTomb(bool forcedGold) {
  PopFish(fishPopPivot->WorldPosition(), forcedGold, /*isGrave=*/false);
}

Task TombManager::ComboOn(int amount) {
  // Spreads the shower over several short bursts. An amount of 20 may go as 6, leaving 14, then 7,
  // leaving 7; that is not above 8, so the rest goes at once. An amount of 0 throws nothing and
  // ends after one delay.
  do {
    const int chunk = amount > kLargestChunk ? random::Int(kSmallestChunk, kLargestChunk) : amount;
    amount -= chunk;
    for (int i = 0; i < chunk; ++i) PopFromTomb(/*forcedGold=*/true);
    co_await Delay(kSecondsBetweenChunks, _themeCancelToken);
  } while (amount > 0);
}

Task TombManager::AutoTap() {
  // The tutorial hides a tomb that is still to be revived only when the scene starts.
  co_await NextFrame();
  co_await WaitUntil([this] { return tomb->IsLive(); });
  while (true) {
    // The start time is captured once for each wait, but GetInterval is asked again at every
    // check, so a fever that begins midway shortens the wait already running.
    co_await WaitUntil([this, last = Time::Now()] { return last + GetInterval() < Time::Now(); });
    PopFromTomb(/*forcedGold=*/false);
  }
}

void TombManager::SuperFeverOn() {
  tomb->OnDance();
  // Cancelling first stops an earlier Meow loop, so two never sound together. The new token is
  // taken afterwards.
  _meowToken.Cancel();
  Meow(_meowToken.Token());
}

void TombManager::SuperFeverOff() {
  tomb->OffDance();
  _meowToken.Cancel();
}

Task TombManager::Meow(CancellationToken token) {
  while (true) {
    co_await Delay(kSecondsBetweenMeows, token);
    meowSfx->Play();
  }
}

void TombManager::OnBonusFishPerTouchChange(float weight) {
  _fishPerTap.SetBonus(weight);
  _goldenFishPerTap.SetBonus(weight);
}

void TombManager::OnCurrencyChange() {
  popUpTomb->SetInteractive();
  costumeManager->CheckBadge();
}

void TombManager::OnBellChange() { costumeManager->CheckBadge(); }

void TombManager::OnEnhanceTomb() {
  popUpTomb->SetState();
  // The spend was announced at the old price, so the badge may be out of date.
  costumeManager->CheckBadge();
}

void TombManager::OnEnhanceCostume(const EnhanceEventMessage& message) {
  costumeManager->OnEnhance(message);
}

void TombManager::OnFishPerTapIncrease(const FishPerTapIncreaseEventMessage& message) {
  _fishPerTap.Add(message.Amount);
  Groups base = _fishPerTap.Normal().BaseValue();
  // Worked out anew from the whole base, not added to: a base of 100 and a weight of 3 give 300.
  // BaseValue is used because the golden income gets the bonus weight separately and would
  // otherwise count it twice.
  _goldenFishPerTap.SetBase(ListedIntExpression::MulValue(base, _goldenWeight));
}

void TombManager::OnEquip(const CostumeEquipEventMessage& message) {
  costumeManager->OnEquip(message);
}

}  // namespace game
