/*
 * Finds how much of each corner of a sprite can be cut off diagonally without touching ink.
 * BlankRuns measures the blank texels per row as seen from a corner, LargestCut picks the triangle
 * of greatest area that fits them, and FindHull maps the four cuts from texels to the ink's box.
 */
#include "atlas/hull.h"

#include <algorithm>

namespace atlas {
namespace {

constexpr double kLeastSavedPixels = 3000;
// Filtering spreads the ink by this many texels.
constexpr int kSpread = 1;

// The legs of a right-angled triangle in a corner, in texels.
struct Cut {
  double across = 0;
  double down = 0;

  double Area() const { return across * down / 2; }
};

// For each row, counted from the corner, how many texels lie before the ink.
std::vector<int> BlankRuns(const Image& image, bool isRight, bool isBottom) {
  std::vector<int> runs(image.Height(), image.Width());
  for (int row = 0; row < image.Height(); ++row) {
    const int y = isBottom ? image.Height() - 1 - row : row;
    int run = 0;
    while (run < image.Width() && image.At(isRight ? image.Width() - 1 - run : run, y).a == 0)
      ++run;
    // The ink spreads one texel sideways and one row towards the corner: a run of 10 in row 5
    // limits row 4 to 9. The rows beyond need no limit of their own, because the triangle only
    // narrows there.
    int& spread = runs[std::max(row - kSpread, 0)];
    spread = std::min(spread, std::max(run - kSpread, 0));
  }
  return runs;
}

Cut LargestCut(const std::vector<int>& runs, Cut room) {
  Cut best;
  for (int down = 1; down <= room.down; ++down) {
    Cut cut{room.across, static_cast<double>(down)};
    for (int row = 0; row < down; ++row) {
      // The slanted edge is widest at the start of a row, at across * (down - row) / down, and
      // must stay within the run. With runs of 6 and 2 and down = 2, row 0 allows 6 but row 1 only
      // 2 * 2 / 1 = 4.
      cut.across = std::min(cut.across, runs[row] * cut.down / (down - row));
    }
    if (cut.Area() > best.Area()) best = cut;
  }
  return best;
}

}  // namespace

std::optional<Hull> FindHull(const Sprite& sprite) {
  if (sprite.source.slice) return std::nullopt;
  const Image& image = sprite.image;
  const double width = image.Width();
  const double height = image.Height();
  // Each cut keeps clear of those before it.
  const Cut topLeft = LargestCut(BlankRuns(image, false, false), {width, height});
  const Cut topRight = LargestCut(BlankRuns(image, true, false), {width - topLeft.across, height});
  const Cut bottomRight = LargestCut(BlankRuns(image, true, true), {width, height - topRight.down});
  const Cut bottomLeft = LargestCut(BlankRuns(image, false, true),
                                    {width - bottomRight.across, height - topLeft.down});

  const Box& ink = sprite.ink;
  const double savedShare =
      (topLeft.Area() + topRight.Area() + bottomRight.Area() + bottomLeft.Area()) /
      (width * height);
  // Measured in pixels of the ink, not texels: a fifth of a 100 by 100 box is 2000, too little for
  // a hull.
  if (savedShare * ink.width * ink.height < kLeastSavedPixels) return std::nullopt;

  const auto at = [&](double x, double y) {
    return Point{ink.x + ink.width * x / width, ink.y + ink.height * y / height};
  };
  // A corner without a cut gives the same point twice, so the count stays at eight.
  return Hull{at(0, topLeft.down),
              at(topLeft.across, 0),
              at(width - topRight.across, 0),
              at(width, topRight.down),
              at(width, height - bottomRight.down),
              at(width - bottomRight.across, height),
              at(bottomLeft.across, height),
              at(0, height - bottomLeft.down)};
}

}  // namespace atlas
