#pragma once

#include "engine/render/sorting_group.h"

namespace engine {

class Camera;

// A sorting group whose subtree is measured in pixels.
class Canvas : public SortingGroup {
 public:
  using SortingGroup::SortingGroup;

 protected:
  void Describe(NodeTraits& traits) override;
};

// A canvas that keeps its node over the camera's whole view, at 100 px to the unit. The node's
// layer must be one that the camera sees.
class ScreenCanvas : public Canvas {
 public:
  using Canvas::Canvas;

  Camera* camera = nullptr;

  // Happens by itself every frame; call it to see a change of the camera at once.
  void Fit();

 protected:
  void OnCreate() override { Fit(); }
  void OnStart() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

// Touches reach only the graphics whose nearest Canvas has one of these on its node.
class GraphicRaycaster : public Component {
 protected:
  void Describe(NodeTraits& traits) override;
};

}  // namespace engine
