#pragma once

#include <vector>

namespace engine {

class Drawable;
class SortingGroup;

// What the live components of one node say about drawing and touching it.
struct NodeTraits {
  // A list to append to.
  std::vector<Drawable*>& drawables;
  const SortingGroup* group = nullptr;
  float alpha = 1;
  bool isCanvas = false;
  bool hasRaycaster = false;
  bool isClip = false;
  bool isRaycastTarget = false;
  bool blocksRaycasts = true;
  bool isInteractable = true;
};

}  // namespace engine
