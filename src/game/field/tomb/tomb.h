#pragma once

#include "engine/tween/tween.h"
#include "game/field/entity.h"

namespace game {

class TombVisual;

// The tomb, whose first visual is its TombVisual, and the fish that bobs above it.
class Tomb : public Entity {
 public:
  engine::Node* fishTransform = nullptr;
  EntityVisual* fishEntityVisual = nullptr;

  void OnTouch() override;
  void OnDance() override;
  void OffDance() override;
  void OnCombo();

 private:
  void OnCreate() override;

  TombVisual* _tombVisual = nullptr;
  engine::Tween _fishTween;
};

}  // namespace game
