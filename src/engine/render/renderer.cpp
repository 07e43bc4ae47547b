/*
 * Draws a frame in two halves. Build walks the scene and gathers quads in the surface's painter;
 * Submit flushes that same painter, serves the waiting captures, presents the surface and notes
 * the counts.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/assets/asset_file.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/scene_walk.h"
#include "engine/render/surface.h"

namespace engine {

Painter& Renderer::Build(Surface& surface) {
  Painter& painter = surface.BeginFrame(AssetPath("atlas.png"));
  PaintStage(painter, surface.PictureSize());
  return painter;
}

void Renderer::Submit(Surface& surface, Painter& painter) {
  painter.Flush();
  // After the flush, so that the last quads are in the picture, and before it is presented.
  WriteCaptures(surface);
  surface.Present();
  _stats = {.drawCalls = painter.DrawCalls(), .quads = painter.Quads()};
}

void Renderer::Capture(std::filesystem::path file, std::function<void(bool)> onDone) {
  _captures.push_back({std::move(file), std::move(onDone)});
}

void Renderer::PaintStage(Painter& painter, Vec2 pictureSize) {
  const Camera* camera = nullptr;
  Affine toPicture;
  SceneWalk& walk = RunLocal<SceneWalk>();
  for (const PlacedNode* placed : walk.Visible()) {
    // The matrix is worked out again only when the camera changes. Visible nodes have a camera, so
    // the first one always sets it.
    if (placed->camera != camera) {
      camera = placed->camera;
      toPicture = camera->WorldToPicture(pictureSize);
    }
    // Cameras do not turn, so two opposite corners are enough to carry the clip over.
    painter.SetClip({toPicture * placed->clip.min, toPicture * placed->clip.max});
    DrawContext context{placed->transform, placed->rect, placed->alpha,
                        placed->pixel,     toPicture,    painter};
    for (Drawable* drawable : walk.DrawablesOf(*placed)) {
      if (drawable->color.a > 0) Guarded([&] { drawable->Draw(context); });
    }
  }
}

void Renderer::WriteCaptures(const Surface& surface) {
  // Taking the list out first lets a callback ask for another capture, which then waits for the
  // next frame.
  for (const CaptureRequest& request : std::exchange(_captures, {})) {
    const bool isWritten = surface.Read().SavePng(request.file);
    if (request.onDone) Guarded([&] { request.onDone(isWritten); });
  }
}

}  // namespace engine
