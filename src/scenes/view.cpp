/*
 * Sets up a scene's cameras and screen canvas under the given root. Layers divide the drawing: the
 * field camera takes the world's layers and the UI camera the interface's. The canvas needs both
 * its layer and its camera set to match the latter.
 */
#include "scenes/view.h"

#include "engine/widgets/canvas.h"
#include "game/field/camera/camera_manager.h"
#include "game/field/input/tags.h"
#include "scenes/layers.h"

namespace scenes {

using namespace engine;

View BuildView(Node& root) {
  Node& cameras = root.AddChild("Cameras");
  Camera& field = cameras.AddChild("FieldCamera").Add<Camera>();
  field.layers = {"Default", game::kEntityLayer, "Drops"};
  Camera& ui = cameras.AddChild("UiCamera").Add<Camera>();
  ui.layers = {"UI", "UIfx"};
  ui.depth = 1;

  auto& manager = cameras.Add<game::CameraManager>();
  manager.fieldCamera = &field;
  manager.uiCamera = &ui;

  Node& canvas = root.AddChild("Canvas");
  canvas.layer = "UI";
  canvas.Add<ScreenCanvas>(sorting::kInterface).camera = &ui;
  canvas.Add<GraphicRaycaster>();
  return {&field, &ui, &canvas};
}

}  // namespace scenes
