/*
 * Implements the grid of texels that sprites and the page are made of: measuring ink, copying
 * parts, preparing edges for filtering and writing a PNG. Rows follow each other in one vector, so
 * IsFilled and Crop take the address of a row's first texel and run on from there. Nothing checks
 * bounds, so the rectangles given to them must lie inside the image.
 */
#include "atlas/image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace atlas {

Image::Image(int width, int height)
    : _width(width), _height(height), _texels(static_cast<std::size_t>(width) * height) {}

std::optional<Rect> Image::InkBounds() const {
  int left = _width, top = _height, right = -1, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      // Rows come in ascending order, so the latest one with ink is the lowest.
      bottom = y;
    }
  }
  if (right < left) return std::nullopt;
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

bool Image::IsFilled(Rect rect) const {
  for (int y = 0; y < rect.height; ++y) {
    const Texel* row = &At(rect.x, rect.y + y);
    if (std::any_of(row, row + rect.width, [](Texel texel) { return texel.a == 0; })) return false;
  }
  return true;
}

bool Image::IsOpaque() const {
  return std::all_of(_texels.begin(), _texels.end(), [](Texel texel) { return texel.a == 255; });
}

Image Image::Crop(Rect rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    std::copy_n(&At(rect.x, rect.y + y), rect.width, &part.At(0, y));
  }
  return part;
}

void Image::Bleed() {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      // This can work in place because a filled texel keeps alpha 0 and so has no weight for its
      // neighbours. The colour reaches just one texel, whatever the order of the scan.
      if (At(x, y).a == 0) At(x, y) = ColourAround(x, y);
    }
  }
}

Texel Image::ColourAround(int x, int y) const {
  int r = 0, g = 0, b = 0, weight = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _width - 1); ++column) {
      const Texel texel = At(column, row);
      r += texel.r * texel.a;
      g += texel.g * texel.a;
      b += texel.b * texel.a;
      weight += texel.a;
    }
  }
  if (weight == 0) return {};
  // Weighting by alpha lets faint texels count for less: red 200 at alpha 255 and red 100 at alpha
  // 51 give (51000 + 5100) / 306 = 183.
  const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
  return {mean(r), mean(g), mean(b), 0};
}

void Image::Paste(const Image& source, int left, int top, int gutter) {
  // The target needs `gutter` texels of room on every side. With a gutter of 2, x = -2 and x = -1
  // both clamp to column 0 of the source.
  for (int y = -gutter; y < source._height + gutter; ++y) {
    for (int x = -gutter; x < source._width + gutter; ++x) {
      At(left + x, top + y) =
          source.At(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
    }
  }
}

void Image::SavePng(const std::filesystem::path& file) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = _width;
  png.height = _height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The row stride of 0 tells libpng that the rows follow each other without padding.
  if (!png_image_write_to_file(&png, file.c_str(), 0, _texels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
  }
}

}  // namespace atlas
