#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

// The untyped half of a Template: how to build an instance, and the spare ones.
class Blueprint : public std::enable_shared_from_this<Blueprint> {
 public:
  explicit Blueprint(std::function<void(Node&)> build) : _build(std::move(build)) {}

  Node& Instantiate(Node& parent, std::optional<Vec2> worldPosition);
  Node& Spawn(Node& parent, std::optional<Vec2> worldPosition);
  static void Despawn(Node& node);

 private:
  struct Spare {
    Ref<Node> node;
    std::uint64_t returnedInFrame;
  };

  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    bool isActive = true;
  };

  std::function<void(Node&)> _build;
  std::deque<Spare> _spares;
  Pose _builtPose;
};

// Makes any number of an object whose top node carries a T. Copies share one pool.
template <class T>
class Template {
 public:
  Template() = default;

  // `build` fills and wires an empty node; its components are created when it returns.
  template <std::invocable<Node&> Build>
  Template(Build build) : _blueprint(std::make_shared<Blueprint>(std::move(build))) {}

  explicit operator bool() const { return _blueprint != nullptr; }

  // A new instance, which ends with Node::Destroy.
  T& Instantiate(Node& parent, std::optional<Vec2> worldPosition = {}) const {
    return *_blueprint->Instantiate(parent, worldPosition).template Get<T>();
  }

  // A spare instance or else a new one, which goes back with Despawn.
  T& Spawn(Node& parent, std::optional<Vec2> worldPosition = {}) const {
    return *_blueprint->Spawn(parent, worldPosition).template Get<T>();
  }

 private:
  std::shared_ptr<Blueprint> _blueprint;
};

// Returns a spawned object to its pool: its Refs turn null, and its tasks and tweens end.
inline void Despawn(const Component& spawned) { Blueprint::Despawn(spawned.GetNode()); }

}  // namespace engine
