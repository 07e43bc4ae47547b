#pragma once

#include "engine/scene/component.h"

namespace game {

// Keeps a crowd of floating texts readable: of two children that overlap, the older gives way.
class HUDTextBoard : public engine::Component {
 private:
  void LateUpdate() override;
};

}  // namespace game
