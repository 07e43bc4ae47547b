#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Lifts its subtree out of the tree's order, to be drawn as one unit. Units are sorted by camera
// depth, sorting layer, order and then tree order; alpha and clip are still inherited. What is in
// no group is in "Default", at order 0.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(std::string sortingLayer, int order = 0)
      : sortingLayer(std::move(sortingLayer)), order(order) {}

  std::string sortingLayer;
  int order;

 protected:
  void Describe(NodeTraits& traits) override;
};

// Back to front, for the rest of the run.
void SetSortingLayers(std::vector<std::string> names);
// Its place in that list; one that is not listed lies behind all that are.
int SortingLayerRank(std::string_view name);

}  // namespace engine
