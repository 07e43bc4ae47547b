#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class Blueprint;

// A place in the scene tree, with y up. The field is measured in world units, a canvas in pixels.
class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;
  std::string tag;
  // Chooses the camera and what a pick can hit. Empty means the parent's.
  std::string layer;

  // Where the pivot lies, seen from the anchors. For most nodes that is the parent's origin.
  Vec2 position{0};
  // Degrees, counter-clockwise.
  float rotation = 0;
  Vec2 scale{1};

  // The rectangle of an interface node: the span of its anchors (0..1 over the parent's rectangle)
  // plus `size`, laid around `pivot`.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{0};

  Rect LocalRect() const;
  Affine LocalTransform() const;
  // The same two, for a walk down the tree that already knows the parent's rectangle.
  Rect LocalRect(const Rect& parentRect) const;
  Affine LocalTransform(const Rect& parentRect) const;

  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 world);
  const std::string& EffectiveLayer() const;

  bool IsActive() const { return _isActive; }
  // Active, as are all its ancestors, in a scene that has come up.
  bool IsActiveInScene() const;
  void SetActive(bool isActive);

  Node* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  Node& AddChild(std::string childName, Vec2 childPosition = Vec2{0});
  // Becomes the last child of `parent`, keeping its local transform.
  void SetParent(Node& parent);
  void SetSiblingIndex(std::size_t index);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // On a node that is already in play, the component is created at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // These two begin with the node itself, and look at hidden nodes too.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return _parent ? _parent->GetInParents<T>() : nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  // Leaves the tree and turns Refs null at once; the memory goes at the frame's end.
  void Destroy();

 private:
  friend class Blueprint;
  friend class Component;
  friend class Stage;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component& component);
  std::unique_ptr<Node> Detach(Node& child);
  Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

  // Children first. Callbacks may change the tree, so these are snapshots.
  std::vector<Node*> Subtree();
  std::vector<Component*> SubtreeComponents();

  void Awaken();
  void RefreshLive();
  void Recycle();
  void End();

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::shared_ptr<Blueprint> _pooledBy;
  bool _isActive = true;
  bool _isAwake = false;
  bool _isEnded = false;
};

}  // namespace engine
