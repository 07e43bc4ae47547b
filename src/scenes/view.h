#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace scenes {

// The two cameras of a scene, and the canvas that covers the screen.
struct View {
  engine::Camera* fieldCamera = nullptr;
  engine::Camera* uiCamera = nullptr;
  engine::Node* canvas = nullptr;
};

View BuildView(engine::Node& root);

}  // namespace scenes
