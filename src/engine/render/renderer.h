#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/run.h"

namespace engine {

class Painter;
class Surface;

struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
};

// Draws the stage. There is one for the run: RunLocal<Renderer>().
class Renderer {
 public:
  // Throws FatalError if the atlas or a font is missing.
  void Draw(Surface& surface) { Submit(surface, Build(surface)); }
  // The two halves of Draw: the game's work on the vertices, and the graphics driver's on them.
  Painter& Build(Surface& surface);
  void Submit(Surface& surface, Painter& painter);

  // Writes the next drawn frame as a PNG.
  void Capture(std::filesystem::path file, std::function<void(bool isWritten)> onDone = {});

  // Of the last drawn frame.
  const RenderStats& Stats() const { return _stats; }

 private:
  struct CaptureRequest {
    std::filesystem::path file;
    std::function<void(bool)> onDone;
  };

  void PaintStage(Painter& painter, Vec2 pictureSize);
  void WriteCaptures(const Surface& surface);

  std::vector<CaptureRequest> _captures;
  RenderStats _stats;
};

}  // namespace engine
