#pragma once

#include "engine/scene/template.h"
#include "game/ui/rows/entity_view.h"
#include "game/ui/rows/special_ghost_view.h"
#include "scenes/ui/kit.h"

namespace scenes {

inline constexpr engine::Vec2 kRowSize{632, 142};
// Where the button of a row goes.
inline constexpr Place kRowButtonPlace{{-102, 0}, {176, 104}, anchor::kRight};

// `portraitY` centres the kind's pictures in their frame.
engine::Template<game::EntityView> EntityRowTemplate(float portraitY);
engine::Template<game::SpecialGhostView> SpecialGhostRowTemplate();

}  // namespace scenes
