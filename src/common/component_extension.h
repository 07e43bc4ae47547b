#pragma once

#include <concepts>

#include "engine/scene/node.h"

namespace common::ComponentExtension {

// Switches the component's node and hands the component back, so that calls can be chained.
template <std::derived_from<engine::Component> T>
T& SetActive(T& component, bool active) {
  component.GetNode().SetActive(active);
  return component;
}

}  // namespace common::ComponentExtension
