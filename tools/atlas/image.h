#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "atlas/geometry.h"

namespace atlas {

// Straight alpha, in the byte order of a PNG.
struct Texel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// A grid of texels, transparent at first.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Texel& At(int x, int y) { return _texels[y * _width + x]; }
  const Texel& At(int x, int y) const { return _texels[y * _width + x]; }

  // The smallest rectangle that holds every visible texel; nothing for a blank image.
  std::optional<Rect> InkBounds() const;
  // Whether every texel of the rectangle is visible.
  bool IsFilled(Rect rect) const;
  bool IsOpaque() const;

  Image Crop(Rect rect) const;

  // Lends the ink's colour to the transparent texels beside it, or filtering would mix in black.
  void Bleed();
  // Copies `source` to (left, top) and repeats its edge texels `gutter` times on every side.
  void Paste(const Image& source, int left, int top, int gutter);

  // Throws when the file can't be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  Texel ColourAround(int x, int y) const;

  int _width;
  int _height;
  std::vector<Texel> _texels;
};

}  // namespace atlas
