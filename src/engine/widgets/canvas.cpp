/*
 * Marks nodes as canvases or raycasters through their traits, and fits a screen canvas to its
 * camera.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/node_traits.h"
#include "engine/scene/node.h"

namespace engine {

void Canvas::Describe(NodeTraits& traits) {
  SortingGroup::Describe(traits);
  traits.isCanvas = true;
}

void ScreenCanvas::Fit() {
  if (!camera) return;
  const Rect view = camera->View();
  Node& node = GetNode();
  // A view 10 units wide gives 1000 px at a scale of 0.01, again 10 units.
  node.size = view.Size() * kPixelsPerUnit;
  node.scale = Vec2{1 / kPixelsPerUnit};
  node.SetWorldPosition(view.Center());
}

void GraphicRaycaster::Describe(NodeTraits& traits) { traits.hasRaycaster = true; }

}  // namespace engine
