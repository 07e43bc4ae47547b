#pragma once

namespace atlas {

// In pixels, with y pointing down.
struct Point {
  double x = 0;
  double y = 0;
};

// In pixels, from its top left corner.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// In texels, from its top left corner.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

}  // namespace atlas
