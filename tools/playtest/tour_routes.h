#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

class Tourist;

struct ScreenShape {
  engine::Vec2 size{720, 1280};
  float notch = 0;
  float homeBar = 0;

  engine::Rect SafeArea() const { return {{0, homeBar}, {size.x, size.y - notch}}; }
};

// One run of the game from an empty save, which the route prepares and starts by itself.
struct TourRoute {
  std::string_view name;
  void (*walk)(Tourist&);
  ScreenShape screen = {};
};

std::span<const TourRoute> TourRoutes();

}  // namespace playtest
