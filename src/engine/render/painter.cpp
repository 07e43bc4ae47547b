/*
 * Collects quads, cuts them to the picture and hands them to SDL as indexed triangles. A batch
 * holds a clip, a blend and a count of quads, while its vertices lie in one shared array in the
 * same order, so the two must be filled and emptied together. Flush can also run in the middle of
 * a frame, to start painting early or to free the glyph cache, and adding goes on after it.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <string_view>

#include "engine/render/geometry.h"

namespace engine {
namespace {

constexpr int kCorners = 4;
// The triangles share the diagonal 0-2, and AddQuad cuts along the same one.
constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = kQuadIndices.size();
// About the sky and the ground. Each flush costs the driver a pass over the picture, so only one.
constexpr int kQuadsPaintedFirst = 160;

// A triangle cut by the four edges of a rectangle has seven corners at most.
struct Polygon {
  std::array<Corner, 7> corners;
  int count = 0;

  void Add(const Corner& corner) { corners[count++] = corner; }
};

// The half rounds to the nearest level: 0.5 becomes 128, and anything under 0.5 / 255 becomes 0.
std::uint8_t ToByte(float level) { return static_cast<std::uint8_t>(Clamp01(level) * 255 + 0.5f); }

Corner Between(const Corner& from, const Corner& to, float share) {
  return {Lerp(from.position, to.position, share), Lerp(from.texel, to.texel, share),
          Lerp(from.color, to.color, share)};
}

// Keeps the part where `height` is not negative.
template <class Height>
Polygon Cut(const Polygon& polygon, Height height) {
  // Walks round the edges, keeping the corners inside and adding one wherever an edge crosses the
  // line. For a convex polygon that is at most one corner more for each cut, so a triangle ends
  // with 3 + 4 = 7.
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Corner& from = polygon.corners[i];
    const Corner& to = polygon.corners[(i + 1) % polygon.count];
    const float here = height(from.position);
    const float next = height(to.position);
    if (here >= 0) kept.Add(from);
    // Heights 3 and -1 cross at 3 / 4 of the way. The two lie on different sides, so the divisor
    // is not zero.
    if ((here >= 0) != (next >= 0)) kept.Add(Between(from, to, here / (here - next)));
  }
  return kept;
}

Polygon Clip(const Polygon& triangle, const Rect& rect) {
  Polygon polygon = Cut(triangle, [&](Vec2 at) { return at.x - rect.min.x; });
  polygon = Cut(polygon, [&](Vec2 at) { return rect.max.x - at.x; });
  polygon = Cut(polygon, [&](Vec2 at) { return at.y - rect.min.y; });
  return Cut(polygon, [&](Vec2 at) { return rect.max.y - at.y; });
}

bool IsInside(const std::array<Corner, 4>& corners, const Rect& rect) {
  return std::ranges::all_of(corners, [&](const Corner& corner) {
    return glm::all(glm::greaterThanEqual(corner.position, rect.min)) &&
           glm::all(glm::lessThanEqual(corner.position, rect.max));
  });
}

bool IsOpenGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  // The prefix also takes in SDL's OpenGL ES renderers.
  return SDL_GetRendererInfo(&renderer, &info) == 0 &&
         std::string_view(info.name).starts_with("opengl");
}

double ThreadCpuSeconds() {
  // Counts only the time this thread runs, not the time it waits.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& atlasFile)
    : _renderer(renderer), _page(renderer, atlasFile) {
  // If this stays null, StartPainting does nothing, and the frame is submitted by the later Flush.
  if (IsOpenGl(renderer)) _glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

void Painter::Begin(Vec2 pictureSize) {
  _pictureSize = pictureSize;
  _clip = {Vec2{0}, pictureSize};
  _vertices.clear();
  _batches.clear();
  _drawCalls = 0;
  _quads = 0;
  _startCpuSeconds = 0;
}

void Painter::SetClip(const Rect& clip) {
  // A clip wholly off the picture comes out empty or inverted, and CanBeSeen then drops what is
  // added under it.
  const Rect inside = Intersection(clip, {Vec2{0}, _pictureSize});
  // SDL clips to whole pixels. Rounding both edges the same way, 10.4 to 10 and 10.5 to 11, leaves
  // no gap between clips that share an edge.
  _clip = {glm::floor(inside.min + 0.5f), glm::floor(inside.max + 0.5f)};
}

void Painter::AddQuad(const std::array<Corner, 4>& corners, Blend blend) {
  if (!CanBeSeen(corners)) return;
  const Rect picture{Vec2{0}, _pictureSize};
  if (IsInside(corners, picture)) {
    AddInside(corners, blend);
    return;
  }
  // The texture is mapped across each triangle on its own, so each is cut on its own.
  for (const auto& [first, second, third] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    Polygon triangle;
    for (const int corner : {first, second, third}) triangle.Add(corners[corner]);
    const Polygon piece = Clip(triangle, picture);
    const auto& at = piece.corners;
    // Spreads the piece as a fan from corner 0, two triangles to a quad. Five corners give 0, 1,
    // 2, 3 and 0, 3, 4, 4, where the repeated corner makes a triangle without area. A piece of
    // fewer than three corners adds nothing.
    for (int i = 1; i + 1 < piece.count; i += 2) {
      AddInside({at[0], at[i], at[i + 1], at[std::min(i + 2, piece.count - 1)]}, blend);
    }
  }
}

void Painter::AddInside(const std::array<Corner, 4>& corners, Blend blend) {
  // Only the last batch can take the quad: joining an earlier one would change what is painted
  // over what.
  if (_batches.empty() || _batches.back().clip.min != _clip.min ||
      _batches.back().clip.max != _clip.max || _batches.back().blend != blend) {
    _batches.push_back({_clip, blend, 0});
  }
  ++_batches.back().quads;
  for (const auto& [position, texel, color] : corners) {
    // SDL counts y downwards from the top, the painter upwards from the bottom.
    _vertices.push_back({{position.x, _pictureSize.y - position.y},
                         texel / _page.Size(),
                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
  }
  // The count runs on through flushes until Begin, so this happens at most once a frame.
  if (++_quads == kQuadsPaintedFirst) StartPainting();
}

void Painter::AddRect(const Affine& toPicture, const Rect& area, const Rect& texels, Color color,
                      Blend blend) {
  const std::array<Vec2, 4> at = Corners(area);
  const std::array<Vec2, 4> from = Corners(texels);
  const auto corner = [&](int i) { return Corner{toPicture * at[i], from[i], color}; };
  AddQuad({corner(0), corner(1), corner(2), corner(3)}, blend);
}

void Painter::Flush() {
  const Vertex* vertices = _vertices.data();
  for (const Batch& batch : _batches) {
    Submit(batch, vertices);
    // Moves on to the next batch's vertices, which follow directly.
    vertices += batch.quads * kCorners;
  }
  _vertices.clear();
  _batches.clear();
}

Glyph Painter::GetGlyph(Typeface& typeface, const GlyphKey& key) {
  if (const Glyph* glyph = _page.GetGlyph(typeface, key)) return *glyph;
  // Quads gathered so far may point at cached glyphs, so they are submitted before the cache is
  // emptied. If the glyph still cannot be had, the caller gets an empty one.
  Flush();
  _page.ForgetGlyphs();
  const Glyph* glyph = _page.GetGlyph(typeface, key);
  return glyph ? *glyph : Glyph{};
}

bool Painter::CanBeSeen(const std::array<Corner, 4>& corners) const {
  // Tests the upright bounds, so a slanted quad may pass although it misses the clip. It is
  // dropped if even its strongest corner rounds to alpha 0.
  Rect bounds{corners[0].position, corners[0].position};
  float alpha = 0;
  for (const Corner& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    alpha = std::max(alpha, corner.color.a);
  }
  return ToByte(alpha) > 0 && !IsEmpty(Intersection(bounds, _clip));
}

void Painter::Submit(const Batch& batch, const Vertex* vertices) {
  // Goes on from the quads already indexed: quad 1 adds 4, 5, 6, 4, 6, 7. Later batches of that
  // size or less reuse them.
  for (int quad = static_cast<int>(_indices.size()) / kIndicesPerQuad; quad < batch.quads; ++quad) {
    for (const int index : kQuadIndices) _indices.push_back(quad * kCorners + index);
  }
  // SDL wants the top left corner. In a picture 1080 high, a clip with y from 200 to 500 starts at
  // 580 and is 300 high.
  const glm::ivec2 corner{batch.clip.min.x, _pictureSize.y - batch.clip.max.y};
  const glm::ivec2 size = batch.clip.Size();
  const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(&_renderer, &clip);
  SDL_SetTextureBlendMode(_page.Texture(),
                          batch.blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // Indices count from the batch's own first vertex, which is why the pointer is moved rather than
  // the indices.
  SDL_RenderGeometryRaw(&_renderer, _page.Texture(), &vertices->position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                        &vertices->uv.x, sizeof(Vertex), batch.quads * kCorners, _indices.data(),
                        batch.quads * kIndicesPerQuad, sizeof(int));
  ++_drawCalls;
}

void Painter::StartPainting() {
  if (!_glFlush) return;
  const double start = ThreadCpuSeconds();
  // The order matters: the quads go to SDL, SDL's queue goes to OpenGL, and glFlush then sets the
  // driver to work.
  Flush();
  SDL_RenderFlush(&_renderer);
  _glFlush();
  _startCpuSeconds += ThreadCpuSeconds() - start;
}

}  // namespace engine
