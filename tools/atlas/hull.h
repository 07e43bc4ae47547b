#pragma once

#include <array>
#include <optional>

#include "atlas/sprite.h"

namespace atlas {

// The ink's box with its blank corners cut off, on the sheet, clockwise from the top left corner.
using Hull = std::array<Point, 8>;

// Without a graphics card a blank pixel costs as much as a painted one, so large sprites are drawn
// as their hull. Nothing where that would save less than its extra triangles cost.
std::optional<Hull> FindHull(const Sprite& sprite);

}  // namespace atlas
