#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/typeface.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Glyph {
  // In pixels from the pen.
  Rect area;
  Rect texels;
};

// The one texture that everything is drawn from: the atlas, and below it a strip that caches the
// glyphs of one typeface.
class TexturePage {
 public:
  // An empty path gives the strip alone. Throws FatalError.
  TexturePage(SDL_Renderer& renderer, const std::filesystem::path& atlasFile);

  SDL_Texture* Texture() const { return _texture.get(); }
  Vec2 Size() const { return {kWidth, _stripTop + kStripRows}; }
  Vec2 WhiteTexel() const { return Vec2{0, _stripTop} + kWhiteSide / 2.0f; }

  // Null when there is no room for it. Holds until the next call.
  const Glyph* GetGlyph(Typeface& typeface, const GlyphKey& key);
  void ForgetGlyphs();

 private:
  static constexpr int kWidth = 4096;
  static constexpr int kStripRows = 448;
  static constexpr int kWhiteSide = 4;

  // A row of glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  void CreateTexture(SDL_Renderer& renderer);
  void LoadAtlas(SDL_Renderer& renderer, const std::filesystem::path& file);
  Shelf* FindShelf(int width, int height);
  const Glyph* AddGlyph(const GlyphKey& key, const GlyphBitmap& bitmap);

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
  int _stripTop = 0;
  std::vector<Shelf> _shelves;
  struct CachedGlyph {
    GlyphKey key;
    Glyph glyph;
  };

  // In the order of their keys. Every letter drawn looks here, and glyphs side by side stay in the
  // processor's cache where a tree's or a hash table's scattered nodes would not.
  std::vector<CachedGlyph> _glyphs;
};

}  // namespace engine
