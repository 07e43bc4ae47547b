/*
 * Flattens the tree into a list of placed nodes, each with the transform, clip, alpha and sort key
 * it inherits, for drawing and for touches alike. Walk rebuilds the list, Visible sorts pointers
 * into it, and Hit searches it. Those pointers, and the spans of drawables, hold only until the
 * next walk. SeenTargetAt reuses the walk that was drawn, while TargetAt makes a new one.
 */
#include "engine/render/scene_walk.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

bool TakesTouches(const PlacedNode& placed) {
  // The first flag is the node's own, the second comes from the nearest canvas, and the third
  // fails if any node above refuses.
  return placed.isRaycastTarget && placed.hasRaycaster && placed.blocksRaycasts;
}

bool Covers(const PlacedNode& placed, Vec2 world) {
  // The clip is in world space but the rect is in the node's, so the point is carried back. Visit
  // leaves out collapsed transforms before they need inverting.
  return !IsEmpty(placed.rect) && placed.clip.Contains(world) &&
         placed.rect.Contains(placed.transform.Inverse() * world);
}

}  // namespace

const std::vector<const PlacedNode*>& SceneWalk::Visible() {
  Walk();
  _isSeen = true;
  _visible.clear();
  for (const PlacedNode& placed : _nodes) {
    if (placed.drawableCount > 0 && placed.alpha > 0 && !IsEmpty(placed.clip)) {
      _visible.push_back(&placed);
    }
  }
  std::ranges::sort(_visible, {}, &PlacedNode::key);
  return _visible;
}

std::span<Drawable* const> SceneWalk::DrawablesOf(const PlacedNode& placed) const {
  return std::span(_drawables).subspan(placed.firstDrawable, placed.drawableCount);
}

const PlacedNode* SceneWalk::TargetAt(Vec2 screenPoint) {
  Walk();
  return Hit(screenPoint);
}

const PlacedNode* SceneWalk::SeenTargetAt(Vec2 screenPoint) {
  // A walk made by TargetAt clears the flag, so the list is then gathered afresh.
  if (!_isSeen) {
    Walk();
    _isSeen = true;
  }
  return Hit(screenPoint);
}

const PlacedNode* SceneWalk::Hit(Vec2 screenPoint) const {
  const PlacedNode* nearest = nullptr;
  for (const PlacedNode& placed : _nodes) {
    // The highest key wins, as it is drawn last. Nodes below the best so far skip the costlier
    // test.
    if (!TakesTouches(placed) || (nearest && placed.key < nearest->key)) continue;
    if (Covers(placed, placed.camera->ScreenToWorld(screenPoint))) nearest = &placed;
  }
  return nearest;
}

void SceneWalk::Walk() {
  _isSeen = false;
  _nodes.clear();
  _drawables.clear();
  _visited = 0;
  PlacedNode top;
  top.camera = Camera::ForLayer("");
  top.key.sortingLayer = SortingLayerRank("Default");
  Visit(Stage::Current().Scene(), top);
  // Numbering runs on from the scene, so persistent nodes get the higher places.
  Visit(Stage::Current().Persistent(), top);
}

void SceneWalk::Visit(Node& node, const PlacedNode& parent) {
  // Starts as a copy, so whatever is not set below is inherited.
  PlacedNode placed = parent;
  placed.node = &node;
  placed.transform = parent.transform * node.LocalTransform(parent.rect);
  // Leaves out the whole branch, since the children's transforms build on this one.
  if (placed.transform.IsCollapsed()) return;
  placed.rect = node.LocalRect(parent.rect);
  // If no camera sees the layer, the node is not listed, but a child may still name a layer that
  // is seen.
  if (!node.layer.empty()) placed.camera = Camera::ForLayer(node.layer);
  placed.key.place = ++_visited;
  // Members of a group keep its unit and so sort together: a group at place 5 gives its children,
  // at 6 and 7, unit 5.
  if (!placed.isGrouped) placed.key.unit = placed.key.place;
  ApplyTraits(placed);

  if (placed.camera && (placed.drawableCount > 0 || placed.isRaycastTarget)) {
    placed.key.cameraDepth = placed.camera->depth;
    _nodes.push_back(placed);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Visit(*child, placed);
  }
}

bool SceneWalk::IsInteractable(const Node& node) {
  if (!node.IsActiveInScene()) return false;
  std::vector<Drawable*> drawables;
  for (const Node* at = &node; at; at = at->Parent()) {
    // The traits need a list to append to; this one is thrown away.
    NodeTraits traits{drawables};
    DescribeLive(*at, traits);
    if (!traits.isInteractable) return false;
  }
  return true;
}

void SceneWalk::DescribeLive(const Node& node, NodeTraits& traits) {
  for (const auto& component : node.Components()) {
    if (component->IsLive()) component->Describe(traits);
  }
}

void SceneWalk::ApplyTraits(PlacedNode& placed) {
  // An index rather than a pointer, because the list may move as it grows.
  placed.firstDrawable = _drawables.size();
  NodeTraits traits{_drawables};
  DescribeLive(*placed.node, traits);
  placed.drawableCount = _drawables.size() - placed.firstDrawable;
  placed.isRaycastTarget = traits.isRaycastTarget;
  // Fading multiplies down the tree: 0.5 inside 0.5 leaves 0.25.
  placed.alpha *= traits.alpha;
  placed.blocksRaycasts &= traits.blocksRaycasts;
  // A clip can only shrink further down. A turned node clips to the upright rectangle round it.
  if (traits.isClip) placed.clip = Intersection(placed.clip, Bounds(placed.transform, placed.rect));
  if (traits.isCanvas) {
    placed.pixel = 1;
    // Replaces the inherited value, so an inner canvas without a raycaster takes no touches even
    // inside one that has it.
    placed.hasRaycaster = traits.hasRaycaster;
  }
  if (traits.group) {
    placed.isGrouped = true;
    placed.key.sortingLayer = SortingLayerRank(traits.group->sortingLayer);
    placed.key.order = traits.group->order;
    // A group inside another starts a unit of its own.
    placed.key.unit = placed.key.place;
  }
}

}  // namespace engine
