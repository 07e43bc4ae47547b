#pragma once

#include <filesystem>
#include <vector>

#include "atlas/sprite.h"

namespace atlas {

// The one texture that holds every sprite.
class Page {
 public:
  static constexpr int kWidth = 4096;
  // The game's texture is square, and its glyph cache takes the rows below the sprites.
  static constexpr int kGlyphRows = 448;
  static constexpr int kMaxHeight = kWidth - kGlyphRows;

  // Throws when two sprites share an address, or when they don't all fit.
  explicit Page(std::vector<Sprite> sprites);

  int Height() const { return _height; }

  // Writes atlas.png and atlas.json, creating the folder when it is missing.
  void Save(const std::filesystem::path& folder) const;

 private:
  void SavePicture(const std::filesystem::path& file) const;
  void SaveIndex(const std::filesystem::path& file) const;

  std::vector<Sprite> _sprites;
  // Where each of the sprites lies, without its gutter.
  std::vector<Rect> _places;
  int _height = 1;
};

}  // namespace atlas
