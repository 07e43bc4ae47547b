#pragma once

#include <vector>

#include "atlas/image.h"
#include "atlas/sheet.h"

namespace atlas {

// A sprite drawn and trimmed, ready to be packed.
struct Sprite {
  SpriteSource source;
  Image image;
  // Where the frame and the image lie on the sheet. The frame holds the image.
  Box frame;
  Box ink;
};

// Throws for a sprite that is empty, far too large, or smaller than its borders.
std::vector<Sprite> DrawSprites(const Sheet& sheet);

}  // namespace atlas
