#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/field/income.h"
#include "game/field/super_fever.h"
#include "game/field/upgrade_list.h"

namespace data {
class DataDeco;
}
namespace engine {
class Text;
}

namespace game {

class Entity;
class PopUpDeco;

// Shows the current theme's decorations, and pays the fish that those of both themes yield.
class DecoManager : public engine::Component, public ISuperFever {
 public:
  PopUpDeco* popUpDeco = nullptr;
  // Each theme's scenery, by theme - 1.
  std::vector<engine::Node*> themes;
  // The decorations of all themes, by id - 1.
  std::vector<Entity*> decoList;
  engine::Text* fishPerSecText = nullptr;
  // Where each second's income floats up.
  engine::Node* fishPivot = nullptr;

  void Initialize(const std::vector<data::DataDeco*>& dataDecos);
  void SetTheme(int theme, const std::vector<data::DataDeco*>& dataDecos);

  common::Groups FishPerSec() const { return _fishPerSec.Normal().WeightedValue(); }
  common::Groups SuperFishPerSec() const { return _fishPerSec.Super().WeightedValue(); }

  void OnEnhance(const common::EnhanceEventMessage& message);
  void OnCurrencyChange();
  void OnBonusFishPerSecChange(float weight);
  void SuperFeverOn() override;
  void SuperFeverOff() override;
  void UnlocKAll();

 private:
  void OnFishPerSecIncrease(const common::FishPerSecIncreaseEventMessage& message);
  void SetText();
  void CheckBadge();
  engine::Task PayEverySecond();
  engine::Task SpawnDeco(int id);

  int _theme = 1;
  Income _fishPerSec;
  UpgradeList _decoViews;
};

}  // namespace game
