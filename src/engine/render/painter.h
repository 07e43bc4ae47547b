#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture_page.h"

namespace engine {

// Without a GPU, a sky that simply replaces what is under it costs far less than a blended one.
enum class Blend { Alpha, Replace };

struct Corner {
  Vec2 position;
  Vec2 texel;
  Color color;
};

// Gathers a frame's quads, in pixels from the bottom left of the picture, and submits them in one
// draw call for each run that shares a clip and a blend. What cannot be seen is dropped, and what
// lies off the picture is cut away, because one corner off it sends a whole draw call down the slow
// clipping path of a driver that paints on the CPU.
//
// Such a driver paints only when it is flushed, and its threads wait until then. So the first
// quads of a frame, the sky and the ground, are flushed as soon as they are gathered, and are
// painted while the rest of the frame is built.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const std::filesystem::path& atlasFile);

  void Begin(Vec2 pictureSize);
  void SetClip(const Rect& clip);
  void AddQuad(const std::array<Corner, 4>& corners, Blend blend = Blend::Alpha);
  void AddRect(const Affine& toPicture, const Rect& area, const Rect& texels, Color color,
               Blend blend = Blend::Alpha);
  void Flush();

  // To be added before the next is asked for, which may take its place in the cache.
  Glyph GetGlyph(Typeface& typeface, const GlyphKey& key);
  Vec2 WhiteTexel() const { return _page.WhiteTexel(); }

  // Since Begin().
  int DrawCalls() const { return _drawCalls; }
  int Quads() const { return _quads; }
  // What this thread spent in the driver to start painting early: the driver's work, not the
  // game's.
  double StartCpuSeconds() const { return _startCpuSeconds; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
  };

  struct Batch {
    Rect clip;
    Blend blend;
    int quads;
  };

  bool CanBeSeen(const std::array<Corner, 4>& corners) const;
  void AddInside(const std::array<Corner, 4>& corners, Blend blend);
  void Submit(const Batch& batch, const Vertex* vertices);
  void StartPainting();

  SDL_Renderer& _renderer;
  // Null where the renderer is not OpenGL.
  void (*_glFlush)() = nullptr;
  TexturePage _page;
  Vec2 _pictureSize{0};
  Rect _clip;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  // The same two triangles over and over, so it only ever grows.
  std::vector<int> _indices;
  int _drawCalls = 0;
  int _quads = 0;
  double _startCpuSeconds = 0;
};

}  // namespace engine
