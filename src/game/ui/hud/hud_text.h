#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"

namespace game {

// A pooled text that rises, fades and returns to the pool.
class HUDText : public engine::Component {
 public:
  engine::Node* rectTransform = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  // On a child, which is moved sideways to stay on screen.
  engine::Text* textLabel = nullptr;

  // Starts `gap` above `position`. All measures are the world's.
  engine::Task Display(std::string text, engine::Color color, engine::Vec2 position, float gap,
                       float moveDistance, float moveDuration);

  // Where its figures are, in its parent's pixels.
  engine::Rect Bounds() const;
  // Fades out early.
  void GiveWay();
  bool IsGivingWay() const { return _isGivingWay; }

 private:
  void KeepOnScreen(float worldX);

  engine::Vec2 _halfSize{0};
  bool _isGivingWay = false;
};

}  // namespace game
