/*
 * Lays out active children from the top centre of their node, counting only those, so hidden ones
 * leave no gap.
 */
#include "engine/widgets/layout_group.h"

#include "engine/scene/node.h"

namespace engine {

void GridLayout::Arrange() {
  const Vec2 pitch = cell + spacing;
  const float left = -(pitch.x * static_cast<float>(columns) - spacing.x) / 2;
  int count = 0;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    // In 3 columns the fifth child has count 4, so column 1 of row 1.
    const Vec2 slot{count % columns, count / columns};
    const Vec2 bottomLeft{left + slot.x * pitch.x, -padding - slot.y * pitch.y - cell.y};
    child->anchorMin = child->anchorMax = {0.5f, 1};
    child->size = cell;
    child->position = bottomLeft + cell * child->pivot;
    ++count;
  }
  if (!fitsHeight) return;
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  GetNode().size.y = 2 * padding + std::max(0.0f, pitch.y * static_cast<float>(rows) - spacing.y);
}

}  // namespace engine
