#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Sizes and places the active children of its node in sibling order, in rows from the top, with the
// columns centred. One column makes a list.
class GridLayout : public Component {
 public:
  Vec2 cell{100};
  Vec2 spacing{0};
  int columns = 1;
  // Above the first row and below the last.
  float padding = 0;
  // Makes the node as high as its rows.
  bool fitsHeight = false;

  // Happens by itself every frame; call it to see a change at once.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
