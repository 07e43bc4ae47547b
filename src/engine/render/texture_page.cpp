/*
 * Builds one texture with the atlas on top and a strip below that starts with a white square and
 * is filled with glyphs as they are asked for. GetGlyph() searches a list sorted by key; on a miss
 * the glyph is rasterized, given a place on a shelf, uploaded and listed. Glyphs are not dropped
 * singly: one that finds no room gives null, and ForgetGlyphs() frees the strip at once.
 */
#include "engine/render/texture_page.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/asset_file.h"
#include "engine/assets/png_reader.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kChannels = PngReader::kChannels;
// The atlas is decoded in bands, so that it is not held in memory whole beside the texture.
constexpr int kRowsPerUpload = 16;
constexpr int kShelfStep = 4;
// Blank texels round a glyph, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;
// White even where it is clear, so that filtering at a glyph's edge fades it without darkening it.
constexpr SDL_Color kBlank{255, 255, 255, 0};
constexpr SDL_Color kSolid{255, 255, 255, 255};

void Upload(SDL_Texture* texture, const SDL_Rect& place, const void* texels) {
  SDL_UpdateTexture(texture, &place, texels, place.w * kChannels);
}

}  // namespace

TexturePage::TexturePage(SDL_Renderer& renderer, const std::filesystem::path& atlasFile)
    : _texture(nullptr, SDL_DestroyTexture) {
  if (atlasFile.empty()) {
    CreateTexture(renderer);
  } else {
    LoadAtlas(renderer, atlasFile);
  }
  const std::vector white(kWhiteSide * kWhiteSide, kSolid);
  // Larger than one texel, so that filtering round WhiteTexel(), its centre, meets only white.
  Upload(Texture(), {0, _stripTop, kWhiteSide, kWhiteSide}, white.data());
  ForgetGlyphs();
}

const Glyph* TexturePage::GetGlyph(Typeface& typeface, const GlyphKey& key) {
  const auto cached = std::ranges::lower_bound(_glyphs, key, {}, &CachedGlyph::key);
  if (cached != _glyphs.end() && cached->key == key) return &cached->glyph;
  return AddGlyph(key, typeface.Rasterize(key));
}

void TexturePage::ForgetGlyphs() {
  _glyphs.clear();
  // The white square counts as a filled start of the first shelf, so no glyph overwrites it and it
  // need not be uploaded again. It also means that FindShelf() has a last shelf to build on.
  _shelves = {{.top = _stripTop, .height = kWhiteSide, .filled = kWhiteSide}};
}

void TexturePage::CreateTexture(SDL_Renderer& renderer) {
  _texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   kWidth, _stripTop + kStripRows));
  if (!_texture) throw FatalError(fmt::format("The pictures cannot be loaded: {}", SDL_GetError()));
  SDL_SetTextureScaleMode(Texture(), SDL_ScaleModeLinear);
}

void TexturePage::LoadAtlas(SDL_Renderer& renderer, const std::filesystem::path& file) {
  PngReader atlas(file);
  if (atlas.Width() != kWidth) ThrowBadAsset(file);
  // Set before the texture is made, whose height depends on it: an atlas of 2048 rows gives 2496.
  _stripTop = atlas.Height();
  CreateTexture(renderer);
  std::vector<std::uint8_t> band;
  for (int top = 0; top < _stripTop; top += kRowsPerUpload) {
    // The last band may be shorter: 40 rows go up as 16, 16 and 8.
    const int rows = std::min(kRowsPerUpload, _stripTop - top);
    band.resize(rows * kWidth * kChannels);
    atlas.ReadRows(band);
    Upload(Texture(), {0, top, kWidth, rows}, band.data());
  }
}

TexturePage::Shelf* TexturePage::FindShelf(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool hasRoom = shelf.height >= height && shelf.filled + width <= kWidth;
    // The lowest shelf that fits wins, which leaves the tall ones for tall glyphs.
    if (hasRoom && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return best;

  const int top = _shelves.back().top + _shelves.back().height;
  // Rounded up so that glyphs of nearly one height share a shelf: 13 rows become 16.
  const int rows = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (top + rows > _stripTop + kStripRows || width > kWidth) return nullptr;
  return &_shelves.emplace_back(Shelf{.top = top, .height = rows, .filled = 0});
}

const Glyph* TexturePage::AddGlyph(const GlyphKey& key, const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kGutter;
  const int height = bitmap.height + 2 * kGutter;
  Shelf* shelf = FindShelf(width, height);
  if (!shelf) return nullptr;
  const SDL_Rect place{shelf->filled, shelf->top, width, height};
  shelf->filled += width;

  std::vector texels(width * height, kBlank);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      texels[(y + kGutter) * width + x + kGutter].a = bitmap.coverage[y * bitmap.width + x];
    }
  }
  Upload(Texture(), place, texels.data());

  const Vec2 corner{bitmap.left - kGutter, bitmap.top + kGutter - height};
  // Area counts upwards and the texture downwards, so the texels' min is the lower left corner,
  // with the larger y. A bitmap of 8 rows with its top at 10 has an area from 1 to 11, gutter
  // included.
  const Glyph glyph{.area = {corner, corner + Vec2{width, height}},
                    .texels = {{place.x, place.y + height}, {place.x + width, place.y}}};
  const auto later = std::ranges::lower_bound(_glyphs, key, {}, &CachedGlyph::key);
  // Inserting at the key's place keeps the order that the search needs, but may move other glyphs,
  // which ends earlier pointers.
  return &_glyphs.insert(later, CachedGlyph{key, glyph})->glyph;
}

}  // namespace engine
