#include "atlas/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "atlas/rasterizer.h"

namespace atlas {
namespace {

// How far beyond its shapes a sprite's ink is looked for, in texels: at first, and then each time
// it reaches the edge of the window.
constexpr int kFirstMargin = 24;
constexpr int kMarginGrowth = 3;
constexpr int kMaxWindowTexels = 8192;
constexpr double kRoundingSlack = 1e-6;

int WholeTexels(const SpriteSource& source, double texels) {
  if (texels > kMaxWindowTexels) throw source.Error("is far too large for the page");
  return std::max(1, static_cast<int>(std::ceil(texels - kRoundingSlack)));
}

// The density is rounded up so that the frame is a whole number of texels.
Window FrameWindow(const SpriteSource& source) {
  return {*source.box, WholeTexels(source, source.box->width * source.density),
          WholeTexels(source, source.box->height * source.density)};
}

// Lies on the sheet's own texel grid, so that the result doesn't depend on the margin.
Window SearchWindow(const SpriteSource& source, const Box& shapes, int margin) {
  const double density = source.density;
  const double left = std::floor(shapes.x * density) - margin;
  const double top = std::floor(shapes.y * density) - margin;
  const int width = WholeTexels(source, shapes.width * density + 2 * margin);
  const int height = WholeTexels(source, shapes.height * density + 2 * margin);
  return {{left / density, top / density, width / density, height / density}, width, height};
}

Rect Grow(Rect rect) { return {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2}; }

Rect ClipTo(const Image& image, Rect rect) {
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  return {left, top, std::min(rect.x + rect.width, image.Width()) - left,
          std::min(rect.y + rect.height, image.Height()) - top};
}

// The part of the drawn window to pack; nothing when the ink may go on beyond a search window.
// One transparent texel stays round the ink, to smooth its edge when the sprite is turned.
std::optional<Rect> PartToKeep(const SpriteSource& source, const Image& image) {
  const std::optional<Rect> ink = image.InkBounds();
  if (!ink) throw source.Error("is empty");
  const Rect padded = ClipTo(image, Grow(*ink));
  const bool isWhole = source.slice || source.IsLoose();
  if (source.box) return isWhole ? Rect{0, 0, image.Width(), image.Height()} : padded;
  if (padded != Grow(*ink)) return std::nullopt;
  const bool isForStretching = source.slice || image.IsFilled(*ink);
  return isForStretching ? *ink : padded;
}

void CheckBordersFit(const SpriteSource& source, const Box& frame) {
  const auto [left, top, right, bottom] = source.slice.value_or(Borders{});
  if (left + right > frame.width + kRoundingSlack || top + bottom > frame.height + kRoundingSlack) {
    throw source.Error(
        fmt::format("data-slice doesn't fit the frame of {:g} x {:g}", frame.width, frame.height));
  }
}

Sprite Cut(const SpriteSource& source, const Window& window, const Image& image, Rect part) {
  const Box ink = window.ToSheet(part);
  Sprite sprite{source, image.Crop(part), source.box.value_or(ink), ink};
  CheckBordersFit(source, sprite.frame);
  sprite.image.Bleed();
  return sprite;
}

Rasterizer::Windows ChooseWindows(const std::vector<SpriteSource>& sources,
                                  const Rasterizer& surveyor, int margin) {
  Rasterizer::Windows windows;
  for (const SpriteSource& source : sources) {
    windows[source.id] = source.box ? FrameWindow(source)
                                    : SearchWindow(source, surveyor.RoughBounds(source), margin);
  }
  return windows;
}

}  // namespace

std::vector<Sprite> DrawSprites(const Sheet& sheet) {
  const Rasterizer surveyor(sheet, {});
  std::vector<Sprite> sprites;
  std::vector<SpriteSource> pending = sheet.Sprites();
  for (int margin = kFirstMargin; !pending.empty(); margin *= kMarginGrowth) {
    const Rasterizer::Windows windows = ChooseWindows(pending, surveyor, margin);
    const Rasterizer rasterizer(sheet, windows);
    for (const SpriteSource& source : std::exchange(pending, {})) {
      const Image image = rasterizer.Draw(source);
      if (const std::optional<Rect> part = PartToKeep(source, image)) {
        sprites.push_back(Cut(source, windows.at(source.id), image, *part));
      } else {
        pending.push_back(source);
      }
    }
  }
  return sprites;
}

}  // namespace atlas
