#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_handler.h"

namespace engine {

// Makes its node's rectangle a raycast target, and tells its listeners of clicks.
class Button : public Component, public PointerHandler {
 public:
  // False: it still stops touches, but tells nobody.
  bool isInteractable = true;

  void AddListener(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }

  void OnClick() override;

 protected:
  void Describe(NodeTraits& traits) override;

 private:
  std::vector<std::function<void()>> _listeners;
};

}  // namespace engine
