/*
 * Drives components through the phases of a frame and swaps scenes in and out. Components enter
 * the phase lists through Enlist, RunPhase calls those that are due, and the others drop out. The
 * lists hold raw pointers, so buried objects wait in the graveyard until EndFrame has pruned the
 * lists. A load builds its scene under a root of its own, one step per StepLoad, and that root
 * then takes the old one's place.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/run.h"

namespace engine {

Stage::Stage()
    : _scene(std::make_unique<Node>("Scene")),
      _persistent(std::make_unique<Node>("Persistent")),
      _spares(std::make_unique<Node>("Spares")) {
  _spares->SetActive(false);
  for (Node* root : {_scene.get(), _persistent.get(), _spares.get()}) root->_isAwake = true;
}

Stage& Stage::Current() { return RunLocal<Stage>(); }

void Stage::DefineScene(std::string name, std::function<SceneSteps()> steps) {
  _definitions[std::move(name)] = std::move(steps);
}

// An unknown name throws before an unfinished load is replaced.
void Stage::LoadScene(const std::string& name) {
  _load = Load{.root = std::make_unique<Node>(name), .steps = _definitions.at(name)()};
}

float Stage::LoadProgress() const {
  if (!_load || _load->steps.empty()) return 1;
  // With two of four steps done this is 0.9 * 2 / 4 = 0.45.
  return kBuiltProgress * static_cast<float>(_load->done) / static_cast<float>(_load->steps.size());
}

void Stage::StepLoad() {
  if (!_load) return;
  if (_load->done < _load->steps.size()) return _load->steps[_load->done++](*_load->root);

  _scene->End();
  Bury(std::exchange(_scene, std::move(_load->root)));
  // Reset before the nodes awaken, or a LoadScene they call would be wiped out.
  _load.reset();

  // A snapshot, because awakening nodes may add siblings.
  std::vector<Node*> topLevel;
  for (const auto& node : _scene->Children()) topLevel.push_back(node.get());
  _scene->_isAwake = true;
  for (Node* node : topLevel) node->Awaken();
}

void Stage::Update() {
  RunPhase(_start);
  RunPhase(_update);
}

void Stage::Animate() { RunPhase(_animate); }

void Stage::LateUpdate() {
  // For those that have come up since this frame's updates.
  RunPhase(_start);
  RunPhase(_lateUpdate);
}

void Stage::Pause(bool isPaused) {
  ForEachCreated([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Stage::Quit() {
  ForEachCreated([](Component& component) { component.OnQuit(); });
}

void Stage::EndFrame() {
  if (_graveyard.empty()) return;
  for (PhaseList* list : PhaseLists()) DropThoseNotDue(*list);
  _graveyard.clear();
}

void Stage::Clear() {
  _load.reset();
  // The trees end first, while their nodes still exist.
  for (Node* root : {_scene.get(), _persistent.get(), _spares.get()}) root->End();
  for (PhaseList* list : PhaseLists()) list->components.clear();
  _graveyard.clear();
  for (Node* root : {_scene.get(), _persistent.get(), _spares.get()}) {
    root->_children.clear();
    root->_components.clear();
  }
}

void Stage::Enlist(Component& component) {
  for (PhaseList* list : PhaseLists()) {
    if ((component._unusedPhases | component._listedPhases) & list->phase) continue;
    component._listedPhases |= list->phase;
    list->components.push_back(&component);
  }
}

void Stage::RunPhase(PhaseList& list) {
  // By index, because the calls may add to the list.
  for (std::size_t i = 0; i < list.components.size(); ++i) {
    Component& component = *list.components[i];
    if (!IsDue(component, list)) continue;
    // A component that came up after the start phase gets its first update only once OnStart has
    // run.
    if (list.phase == Component::kUpdate && IsDue(component, _start)) continue;
    // Marked before the call, so that OnStart is not repeated even if it throws.
    if (list.phase == Component::kStart) component._unusedPhases |= Component::kStart;
    Guarded([&] { (component.*list.call)(); });
  }
  DropThoseNotDue(list);
}

bool Stage::IsDue(const Component& component, const PhaseList& list) {
  return component._isLive && !(component._unusedPhases & list.phase);
}

void Stage::DropThoseNotDue(PhaseList& list) {
  std::erase_if(list.components, [&](Component* component) {
    if (IsDue(*component, list)) return false;
    // Lets Enlist take the component again later.
    component->_listedPhases &= ~list.phase;
    return true;
  });
}

void Stage::ForEachCreated(const std::function<void(Component&)>& call) {
  for (Node* root : {_scene.get(), _persistent.get()}) {
    for (Component* component : root->SubtreeComponents()) {
      // An earlier call in this walk may have ended it.
      if (component->_isCreated && !component->_isEnded) Guarded([&] { call(*component); });
    }
  }
}

}  // namespace engine
