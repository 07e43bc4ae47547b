/*
 * Holds the tree, in which a parent owns its children and a node its components. Placement is
 * worked out on request by going up the parents, while changes of state go down: switching, moving
 * and waking end in RefreshLive(), where each component of the subtree checks for itself whether
 * it is live. Destroy() ends the whole subtree while it still hangs in the tree, and only then
 * gives it to the stage.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // The item must be in the list, for the find is used unchecked.
  const auto at = std::ranges::find_if(list, [&](const auto& held) { return held.get() == &item; });
  std::unique_ptr<T> extracted = std::move(*at);
  list.erase(at);
  return extracted;
}

void CollectChildrenFirst(Node& node, std::vector<Node*>& nodes) {
  for (const auto& child : node.Children()) CollectChildrenFirst(*child, nodes);
  nodes.push_back(&node);
}

}  // namespace

// With equal anchors the parent's size is multiplied by zero, so the way up to find it is spared.
Rect Node::LocalRect() const { return LocalRect(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Rect Node::LocalRect(const Rect& parentRect) const {
  // A parent 100 wide, anchors at 0.25 and 0.75 and a size of -10 give 40; a pivot of 0.5 then
  // makes it -20 to 20.
  const Vec2 extent = parentRect.Size() * (anchorMax - anchorMin) + size;
  return {-extent * pivot, extent * (1.0f - pivot)};
}

Affine Node::LocalTransform() const { return LocalTransform(ParentRect()); }

Affine Node::LocalTransform(const Rect& parentRect) const {
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return Affine::From(parentRect.min + parentRect.Size() * anchor + position, rotation, scale);
}

Affine Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) {
  const Vec2 inParent = _parent ? _parent->WorldTransform().Inverse() * world : world;
  // With the position at zero, the local origin is the anchor's place alone. If that is 30 and the
  // goal is 50 in the parent, the position becomes 20.
  position = Vec2{0};
  position = inParent - LocalTransform().origin;
}

const std::string& Node::EffectiveLayer() const {
  // The nearest named layer on the way up; the root's is returned even if empty.
  return layer.empty() && _parent ? _parent->EffectiveLayer() : layer;
}

bool Node::IsActiveInScene() const {
  return _isAwake && _isActive && (!_parent || _parent->IsActiveInScene());
}

void Node::SetActive(bool isActive) {
  if (isActive == _isActive) return;
  _isActive = isActive;
  RefreshLive();
}

Node& Node::AddChild(std::string childName, Vec2 childPosition) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child._parent = this;
  // Under an awake parent, components attached to the child are created at once; otherwise they
  // wait for Awaken().
  child._isAwake = _isAwake;
  child.position = childPosition;
  return child;
}

void Node::SetParent(Node& parent) {
  // Needs a parent to leave, so a root cannot be moved. The node becomes the last child of the new
  // one.
  parent._children.push_back(_parent->Detach(*this));
  _parent = &parent;
  RefreshLive();
}

void Node::SetSiblingIndex(std::size_t index) {
  std::unique_ptr<Node> self = _parent->Detach(*this);
  auto& siblings = _parent->_children;
  // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. One past the
  // end makes it last.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void Node::Destroy() {
  if (_isEnded) return;
  End();
  Stage::Current().Bury(_parent->Detach(*this));
  _parent = nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  if (_isAwake) {
    added.Create();
    added.RefreshLive();
  }
  return added;
}

std::unique_ptr<Component> Node::Detach(Component& component) {
  return Extract(_components, component);
}

std::unique_ptr<Node> Node::Detach(Node& child) { return Extract(_children, child); }

// A list of its own, so that callbacks may add or remove nodes while a caller loops over it.
std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  CollectChildrenFirst(*this, nodes);
  return nodes;
}

std::vector<Component*> Node::SubtreeComponents() {
  std::vector<Component*> components;
  for (Node* node : Subtree()) {
    for (const auto& component : node->_components) components.push_back(component.get());
  }
  return components;
}

void Node::Awaken() {
  for (Node* node : Subtree()) node->_isAwake = true;
  // All are created before the first is enabled, so OnEnable can count on the OnCreate of the
  // whole subtree.
  for (Component* component : SubtreeComponents()) component->Create();
  RefreshLive();
}

void Node::RefreshLive() {
  if (!_isAwake) return;
  for (Component* component : SubtreeComponents()) component->RefreshLive();
}

void Node::Recycle() {
  for (Node* node : Subtree()) node->_life.Cancel();
  for (Component* component : SubtreeComponents()) {
    component->_life.Cancel();
    Guarded([component] { component->OnReset(); });
  }
}

void Node::End() {
  // Marked first, because the callbacks may destroy or despawn these same nodes, and what they add
  // to them must not come alive.
  for (Node* node : Subtree()) {
    node->_isEnded = true;
    node->_isAwake = false;
  }
  for (Component* component : SubtreeComponents()) component->End();
  // After the components' last callbacks, which may still use the nodes.
  for (Node* node : Subtree()) node->_life.Close();
}

}  // namespace engine
