/*
 * Walks the child texts from last to first in every frame and collects the bounds of those that
 * may stay. A text that meets a collected one is told to fade.
 */
#include "game/ui/hud/hud_text_board.h"

#include <algorithm>

#include "engine/render/geometry.h"
#include "game/ui/hud/hud_text.h"

namespace game {

using namespace engine;

void HUDTextBoard::LateUpdate() {
  std::vector<Rect> taken;
  const auto& children = GetNode().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* text = (*child)->Get<HUDText>();
    // A fading text blocks no other and its fade is not started again.
    if (!text || text->IsGivingWay()) continue;
    const Rect bounds = text->Bounds();
    const auto overlaps = [&](const Rect& other) { return !IsEmpty(Intersection(bounds, other)); };
    if (std::ranges::any_of(taken, overlaps)) {
      text->GiveWay();
    } else {
      taken.push_back(bounds);
    }
  }
}

}  // namespace game
