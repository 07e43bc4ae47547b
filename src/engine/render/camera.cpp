/*
 * Finds the live camera for a layer and converts between world, screen and picture. The
 * conversions all start from View(), which is centred on the node and takes its proportions from
 * the screen. Cameras join a list for the run when enabled and leave it when disabled.
 */
#include "engine/render/camera.h"

#include "engine/app.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct LiveCameras {
  std::vector<Camera*> cameras;
};

Vec2 ScreenSize() { return App::Current().GetDevice().screenSize; }

}  // namespace

Camera* Camera::For(const Node& node) { return ForLayer(node.EffectiveLayer()); }

Camera* Camera::ForLayer(std::string_view layer) {
  if (layer.empty()) layer = "Default";
  for (Camera* camera : RunLocal<LiveCameras>().cameras) {
    // Where several cameras see the layer, the one enabled first is returned.
    if (std::ranges::find(camera->layers, layer) != camera->layers.end()) return camera;
  }
  return nullptr;
}

Rect Camera::View() const {
  const Vec2 center = GetNode().WorldPosition();
  // With size 6.4 on a 1920 by 1080 screen, the half width is about 11.38.
  const Vec2 half{size * ScreenSize().x / ScreenSize().y, size};
  return {center - half, center + half};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  const Rect view = View();
  // Screen point zero is view.min, and ScreenSize() is view.max.
  return view.min + view.Size() * screenPoint / ScreenSize();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToPicture(ScreenSize()) * world; }

Affine Camera::WorldToPicture(Vec2 pictureSize) const {
  const Rect view = View();
  // One scale for both axes, although a letterboxed picture is rounded to whole pixels.
  const float scale = pictureSize.y / view.Size().y;
  // The centre of the view lands on the centre of the picture. A view 12.8 high on 1080 pixels
  // gets a scale of 84.375.
  return Affine::From(pictureSize * 0.5f - view.Center() * scale, 0, Vec2{scale});
}

void Camera::OnEnable() { RunLocal<LiveCameras>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RunLocal<LiveCameras>().cameras, this); }

}  // namespace engine
