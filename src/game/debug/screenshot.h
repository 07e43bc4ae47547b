#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

// While Z is held, writes the screen to "Recordings" in the data folder.
class Screenshot : public engine::Component {
 public:
  // Real seconds between two shots.
  float delay = 0.5f;
  // While it is set and true, Z is a letter and not a command.
  std::function<bool()> isTyping;

 private:
  void LateUpdate() override;

  double _next = 0;
};

}  // namespace game
