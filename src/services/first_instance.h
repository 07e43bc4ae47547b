#pragma once

#include "engine/core/object.h"
#include "engine/core/run.h"
#include "engine/scene/node.h"

// The rule of components of which only the first to start may stay.
namespace services {

template <class T>
struct FirstInstance {
  engine::Ref<T> component;
};

template <class T>
bool IsFirstInstance(const T& component) {
  return engine::RunLocal<FirstInstance<T>>().component.Get() == &component;
}

// If another T came first, destroys this one's node and gives false.
template <class T>
bool ClaimFirstInstance(T& component) {
  engine::Ref<T>& first = engine::RunLocal<FirstInstance<T>>().component;
  if (!first) first = component;
  if (IsFirstInstance(component)) return true;
  component.GetNode().Destroy();
  return false;
}

}  // namespace services
