#pragma once

#include "engine/scene/component.h"

namespace game {

// Fits its full-screen node to the device's safe area, once.
class SafeArea : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace game
