#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/stage.h"

// The two bases of components that exist once. Both are for the main thread only.
namespace common {

// With its namespace, as in "game::GameManager".
std::string TypeName(const std::type_info& type);

template <class T>
struct SingletonState {
  engine::Ref<T> instance;
  bool isClosing = false;
};

// The scene's one T, which is added to the scene if it has none.
template <class T>
class Singleton : public engine::Component {
 public:
  // Null once the T has been told that the game quits.
  static T* Instance() {
    auto& state = engine::RunLocal<SingletonState<T>>();
    if (state.isClosing) return nullptr;
    if (!state.instance) state.instance = engine::Stage::Current().Find<T>();
    if (!state.instance) state.instance = &NamedNode(TypeName(typeid(T))).template Add<T>();
    return state.instance.Get();
  }

 protected:
  void OnQuit() override { engine::RunLocal<SingletonState<T>>().isClosing = true; }

 private:
  static engine::Node& NamedNode(const std::string& name) {
    engine::Node& scene = engine::Stage::Current().Scene();
    for (const auto& node : scene.Children()) {
      if (node->name == name) return *node;
    }
    return scene.AddChild(name);
  }
};

// The run's one T. If no scene has one, it is made, and that one outlives scenes.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  // Null, with a warning, once the game is shutting down.
  static T* Instance() {
    auto& state = engine::RunLocal<SingletonState<T>>();
    if (state.isClosing) {
      engine::log::Warning("[Singleton] Instance '{0}' already destroyed. Returning null.",
                           TypeName(typeid(T)));
      return nullptr;
    }
    if (!state.instance) state.instance = engine::Stage::Current().Find<T>();
    if (!state.instance) {
      engine::Node& persistent = engine::Stage::Current().Persistent();
      state.instance = &persistent.AddChild(TypeName(typeid(T)) + " (Singleton)").template Add<T>();
    }
    return state.instance.Get();
  }

  static bool IsShuttingDown() { return engine::RunLocal<SingletonState<T>>().isClosing; }

 protected:
  void OnQuit() override { engine::RunLocal<SingletonState<T>>().isClosing = true; }
  void OnDestroy() override { engine::RunLocal<SingletonState<T>>().isClosing = true; }
};

}  // namespace common
