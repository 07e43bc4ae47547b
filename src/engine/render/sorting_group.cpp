/*
 * Keeps the run's list of sorting layers and turns a layer's name into its rank, while a group
 * enters itself in its node's traits for the walk to find.
 */
#include "engine/render/sorting_group.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/render/node_traits.h"

namespace engine {
namespace {

struct SortingLayers {
  std::vector<std::string> names = {"Default"};
};

}  // namespace

void SortingGroup::Describe(NodeTraits& traits) { traits.group = this; }

void SetSortingLayers(std::vector<std::string> names) {
  RunLocal<SortingLayers>().names = std::move(names);
}

int SortingLayerRank(std::string_view name) {
  const std::vector<std::string>& names = RunLocal<SortingLayers>().names;
  const auto found = std::ranges::find(names, name);
  // With the names "Default" and "Top", "Top" gives 1, and a name not listed gives -1, below the
  // first rank.
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace engine
