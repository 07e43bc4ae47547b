#pragma once

#include "engine/scene/node.h"

namespace game {
class TombManager;
}

namespace scenes {

struct UpgradePopUps;

inline constexpr engine::Vec2 kTombFoot{0, -3.15f};
inline constexpr engine::Vec2 kFishOverTomb{0, 3.8f};

// The tomb with its fish and costumes, the fish that drop from it and the ground they land on.
game::TombManager& BuildTomb(engine::Node& field, const UpgradePopUps& popUps);

}  // namespace scenes
