#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// How to build a scene under its root. A load takes one step a frame.
using SceneSteps = std::vector<std::function<void(Node& root)>>;

// Every node of the run: the scene, those that outlive scenes, and the pool's spares.
class Stage {
 public:
  // Where LoadProgress() stands when all is built and only the switch-over is left.
  static constexpr float kBuiltProgress = 0.9f;

  Stage();

  static Stage& Current();

  void DefineScene(std::string name, std::function<SceneSteps()> steps);
  // The new scene replaces the old one when it is complete. Its top-level nodes then come up one
  // after the other, in the order they were added.
  void LoadScene(const std::string& name);
  bool IsLoading() const { return _load.has_value(); }
  float LoadProgress() const;

  Node& Scene() { return *_scene; }
  Node& Persistent() { return *_persistent; }
  void KeepAcrossScenes(Node& node) { node.SetParent(*_persistent); }

  // The first T of the scene or of the persistent nodes, hidden or not.
  template <class T>
  T* Find() const {
    T* found = _persistent->GetInChildren<T>();
    return found ? found : _scene->GetInChildren<T>();
  }

  // The App's calls.
  void StepLoad();
  void Update();
  void Animate();
  void LateUpdate();
  void Pause(bool isPaused);
  void Quit();
  void EndFrame();
  void Clear();

 private:
  friend class Blueprint;
  friend class Component;
  friend class Node;

  struct Load {
    std::unique_ptr<Node> root;
    SceneSteps steps;
    std::size_t done = 0;
  };

  struct PhaseList {
    Component::Phase phase;
    void (Component::*call)();
    std::vector<Component*> components = {};
  };

  void Enlist(Component& component);
  void Bury(std::unique_ptr<Object> dead) { _graveyard.push_back(std::move(dead)); }
  void RunPhase(PhaseList& list);
  static bool IsDue(const Component& component, const PhaseList& list);
  static void DropThoseNotDue(PhaseList& list);
  void ForEachCreated(const std::function<void(Component&)>& call);
  std::array<PhaseList*, 4> PhaseLists() { return {&_start, &_update, &_animate, &_lateUpdate}; }

  std::map<std::string, std::function<SceneSteps()>> _definitions;
  std::optional<Load> _load;
  std::unique_ptr<Node> _scene;
  std::unique_ptr<Node> _persistent;
  std::unique_ptr<Node> _spares;
  std::vector<std::unique_ptr<Object>> _graveyard;
  PhaseList _start{Component::kStart, &Component::OnStart};
  PhaseList _update{Component::kUpdate, &Component::Update};
  PhaseList _animate{Component::kAnimate, &Component::Animate};
  PhaseList _lateUpdate{Component::kLateUpdate, &Component::LateUpdate};
};

}  // namespace engine
