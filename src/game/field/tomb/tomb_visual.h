#pragma once

#include "game/field/entity_visual.h"

namespace game {

class TombVisual : public EntityVisual {
 public:
  std::string comboAnimName = "combo";
  engine::Node* comboVfx = nullptr;
  audio::AudioObject* comboSfx = nullptr;

  bool isOnCombo() const;
  void OnCombo();

  // The skins are worn together.
  void SetSkin(std::vector<std::string> skinNames);
  const std::vector<std::string>& CurrentSkin() const;
};

// The fish that floats above the tomb.
class FishEntityVisual : public EntityVisual {
 public:
  void SetSkin(const std::string& skinName);
};

}  // namespace game
