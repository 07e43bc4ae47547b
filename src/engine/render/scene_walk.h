#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/node_traits.h"

namespace engine {

class Camera;
class Node;

// Greater is nearer to the player.
struct SortKey {
  int cameraDepth = 0;
  int sortingLayer = 0;
  int order = 0;
  // The places in the tree of the node's group (its own, if it is in none) and of the node.
  int unit = 0;
  int place = 0;

  auto operator<=>(const SortKey&) const = default;
};

// A node with all that it inherits.
struct PlacedNode {
  Node* node = nullptr;
  const Camera* camera = nullptr;
  SortKey key;
  Affine transform;
  Rect rect;
  // In the world.
  Rect clip{Vec2{-1e6f}, Vec2{1e6f}};
  float alpha = 1;
  float pixel = 1 / kPixelsPerUnit;
  bool isGrouped = false;
  bool hasRaycaster = false;
  bool blocksRaycasts = true;
  // These are its own.
  bool isRaycastTarget = false;
  std::size_t firstDrawable = 0;
  std::size_t drawableCount = 0;
};

// The one walk of the stage that orders both drawing and touches, so that the two always agree.
// The renderer and the touches share one: RunLocal<SceneWalk>().
// What it gives holds until the next walk or change of the tree.
class SceneWalk {
 public:
  // Back to front. This is the picture, which touches then meet until the stage moves on.
  const std::vector<const PlacedNode*>& Visible();
  std::span<Drawable* const> DrawablesOf(const PlacedNode& placed) const;

  // The nearest raycast target under the point, or null, on the stage as it is now.
  const PlacedNode* TargetAt(Vec2 screenPoint);
  // The same on the stage as the player sees it: in the picture, or where none has been drawn since
  // the stage last moved on, as it stood at the first touch since.
  const PlacedNode* SeenTargetAt(Vec2 screenPoint);
  // The stage is about to change, so that what was seen no longer shows it.
  void MoveOn() { _isSeen = false; }

  // On the tree as it is now, not as it was seen: whether the node and its ancestors are in play
  // and none of their groups refuses touches.
  static bool IsInteractable(const Node& node);

 private:
  void Walk();
  void Visit(Node& node, const PlacedNode& parent);
  void ApplyTraits(PlacedNode& placed);
  static void DescribeLive(const Node& node, NodeTraits& traits);
  const PlacedNode* Hit(Vec2 screenPoint) const;

  std::vector<PlacedNode> _nodes;
  std::vector<Drawable*> _drawables;
  std::vector<const PlacedNode*> _visible;
  int _visited = 0;
  bool _isSeen = false;
};

}  // namespace engine
