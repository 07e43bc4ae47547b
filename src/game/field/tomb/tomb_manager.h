#pragma once

#include "common/event_messages.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "game/field/income.h"
#include "game/field/super_fever.h"

namespace audio {
class AudioObject;
}

namespace game {

class CostumeManager;
class DropFish;
class PopUpTomb;
class Tomb;

// Knocks fish out of the tomb: for taps, by itself, and in a combo's golden shower.
class TombManager : public engine::Component, public ISuperFever {
 public:
  PopUpTomb* popUpTomb = nullptr;
  engine::Template<DropFish> fishTemplate;
  engine::Template<DropFish> goldenFishTemplate;
  engine::Node* fishContainer = nullptr;
  engine::Node* fishPopPivot = nullptr;
  Tomb* tomb = nullptr;
  CostumeManager* costumeManager = nullptr;
  audio::AudioObject* meowSfx = nullptr;

  // How fish differ: in how far up or down the lawn they lie, in size, and in the seconds they
  // rest.
  float yRange = 0.2f;
  float minScale = 0.9f;
  float maxScale = 1.1f;
  float collectDelay = 2;
  float collectDelayBias = 0.4f;

  void Initialize();
  void InitializeCostume();
  void SetToken(engine::CancellationToken token) { _themeCancelToken = std::move(token); }

  common::Groups FishPerTap() const { return _fishPerTap.Normal().WeightedValue(); }
  common::Groups SuperFishPerTap() const { return _fishPerTap.Super().WeightedValue(); }
  // Seconds between auto taps at this moment.
  float GetInterval() const;

  void OnTombTouch(common::ComboFeverType type);
  // A grave drop, from the rat, jumps lower.
  void PopFish(engine::Vec2 pos, bool forcedGold, bool isGrave);
  engine::Task ComboOn(int amount);

  void SuperFeverOn() override;
  void SuperFeverOff() override;

  void OnBonusFishPerTouchChange(float weight);
  void OnBonusAutoTouchSpeedChange(float weight) { _bonusAutoTouchSpeed = weight; }
  void OnCurrencyChange();
  void OnBellChange();
  void OnEnhanceTomb();
  void OnEnhanceCostume(const common::EnhanceEventMessage& message);

 private:
  void OnFishPerTapIncrease(const common::FishPerTapIncreaseEventMessage& message);
  void OnEquip(const common::CostumeEquipEventMessage& message);
  void PopFromTomb(bool forcedGold);
  engine::Task AutoTap();
  engine::Task Meow(engine::CancellationToken token);

  Income _fishPerTap;
  Income _goldenFishPerTap;
  float _autoTapInterval = 1;
  float _superAutoTapInterval = 1;
  float _bonusAutoTouchSpeed = 1;
  float _goldenWeight = 1;
  float _goldenRate = 0;
  float _superGoldenRate = 0;
  engine::CancellationToken _themeCancelToken;
  engine::CancellationSource _meowToken;
};

}  // namespace game
