#pragma once

#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "engine/tween/tween.h"

namespace game {

// Makes a text spring up when its typewriter starts, and fade away soon after.
class Callout : public engine::Component {
 public:
  engine::Text* text = nullptr;
  engine::Typewriter* typewriter = nullptr;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Tween _flourish;
  bool _wasRevealing = false;
};

}  // namespace game
