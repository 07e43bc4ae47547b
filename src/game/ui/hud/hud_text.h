#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace game {

// A pooled text that rises, fades and returns to the pool.
class HUDText : public engine::Component {
 public:
  engine::Node* rectTransform = nullptr;
  engine::Text* textLabel = nullptr;

  // Starts `gap` above `position`. All measures are the world's.
  engine::Task Display(std::string text, engine::Color color, engine::Vec2 position, float gap,
                       float moveDistance, float moveDuration);
};

}  // namespace game
