/*
 * Records the lifecycle calls a component receives, so that a test can compare their order across
 * several nodes as one string.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace test {

// Adds each call it gets to a story, as in "a.create ".
class Probe : public engine::Component {
 public:
  // The story is held by reference and must outlive the probe, which still writes to it in
  // OnDestroy.
  Probe(std::string& story, std::string name) : _story(story), _name(std::move(name)) {}

  std::function<void(std::string_view call)> onCall;

 protected:
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void Update() override { Tell("update"); }
  void LateUpdate() override { Tell("late"); }
  void OnDisable() override { Tell("disable"); }
  void OnReset() override { Tell("reset"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnPause(bool isPaused) override { Tell(isPaused ? "pause" : "resume"); }
  void OnQuit() override { Tell("quit"); }

 private:
  void Tell(const std::string& call) {
    _story += _name + '.' + call + ' ';
    // Runs after the story has grown, so the callback already finds its own call there.
    if (onCall) onCall(call);
  }

  std::string& _story;
  std::string _name;
};

}  // namespace test
