#pragma once

#include "engine/scene/component.h"

namespace game {

// The speech bubble that tells how a theme's gift is earned.
class ThemeBubble : public engine::Component {
 public:
  // Its text for the first theme, and for the others.
  engine::Node* t1 = nullptr;
  engine::Node* t2 = nullptr;
  engine::Node* done = nullptr;

  void Initialize(int theme);
  bool State() const { return _state; }
  void SetActive(bool isActive);
  void SetDone();

 private:
  bool _state = false;
};

}  // namespace game
