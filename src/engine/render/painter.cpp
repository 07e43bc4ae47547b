#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/render/geometry.h"

namespace engine {
namespace {

constexpr int kCorners = 4;
constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = kQuadIndices.size();

std::uint8_t ToByte(float level) { return static_cast<std::uint8_t>(Clamp01(level) * 255 + 0.5f); }

}  // namespace

void Painter::Begin(Vec2 pictureSize) {
  _pictureSize = pictureSize;
  _clip = {Vec2{0}, pictureSize};
  _vertices.clear();
  _batches.clear();
  _drawCalls = 0;
  _quads = 0;
}

void Painter::SetClip(const Rect& clip) {
  const Rect inside = Intersection(clip, {Vec2{0}, _pictureSize});
  _clip = {glm::floor(inside.min + 0.5f), glm::floor(inside.max + 0.5f)};
}

void Painter::AddQuad(const std::array<Corner, 4>& corners, Blend blend) {
  if (!CanBeSeen(corners)) return;
  if (_batches.empty() || _batches.back().clip.min != _clip.min ||
      _batches.back().clip.max != _clip.max || _batches.back().blend != blend) {
    _batches.push_back({_clip, blend, 0});
  }
  ++_batches.back().quads;
  ++_quads;
  for (const auto& [position, texel, color] : corners) {
    _vertices.push_back({{position.x, _pictureSize.y - position.y},
                         texel / _page.Size(),
                         {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
  }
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
    vertices += batch.quads * kCorners;
  }
  _vertices.clear();
  _batches.clear();
}

Glyph Painter::GetGlyph(Typeface& typeface, const GlyphKey& key) {
  if (const Glyph* glyph = _page.GetGlyph(typeface, key)) return *glyph;
  Flush();
  _page.ForgetGlyphs();
  const Glyph* glyph = _page.GetGlyph(typeface, key);
  return glyph ? *glyph : Glyph{};
}

bool Painter::CanBeSeen(const std::array<Corner, 4>& corners) const {
  Rect bounds{corners[0].position, corners[0].position};
  float alpha = 0;
  for (const Corner& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    alpha = std::max(alpha, corner.color.a);
  }
  return ToByte(alpha) > 0 && !IsEmpty(Intersection(bounds, _clip));
}

void Painter::Submit(const Batch& batch, const Vertex* vertices) {
  for (int quad = static_cast<int>(_indices.size()) / kIndicesPerQuad; quad < batch.quads; ++quad) {
    for (const int index : kQuadIndices) _indices.push_back(quad * kCorners + index);
  }
  const glm::ivec2 corner{batch.clip.min.x, _pictureSize.y - batch.clip.max.y};
  const glm::ivec2 size = batch.clip.Size();
  const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(&_renderer, &clip);
  SDL_SetTextureBlendMode(_page.Texture(),
                          batch.blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderGeometryRaw(&_renderer, _page.Texture(), &vertices->position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                        &vertices->uv.x, sizeof(Vertex), batch.quads * kCorners, _indices.data(),
                        batch.quads * kIndicesPerQuad, sizeof(int));
  ++_drawCalls;
}

}  // namespace engine
