#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <string>

#include "atlas/image.h"
#include "atlas/sheet.h"

namespace atlas {

// A part of a sheet, and the size in texels at which it is drawn.
struct Window {
  Box box;
  int width = 0;
  int height = 0;

  // Where a rectangle of the drawn image lies on the sheet.
  Box ToSheet(Rect rect) const;
};

// Draws the sprites of a sheet one at a time, each through a window of its own.
class Rasterizer {
 public:
  // By sprite id.
  using Windows = std::map<std::string, Window>;

  Rasterizer(const Sheet& sheet, Windows windows);

  // The bounds of the shapes of a sprite that has no window. Blurs and mitres can reach further.
  Box RoughBounds(const SpriteSource& sprite) const;
  // The sprite must have a window.
  Image Draw(const SpriteSource& sprite) const;

 private:
  Windows _windows;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

}  // namespace atlas
