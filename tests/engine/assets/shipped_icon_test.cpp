#include <gtest/gtest.h>

#include "engine/assets/png_reader.h"
#include "engine/host/host.h"

namespace engine {
namespace {

// The host gives it to the window, whose desktop scales it down to each size it shows.
TEST(ShippedIcon, IsALargeSquareWithRoundedCorners) {
  PngReader png(ShippedAssetFolder() / "Window" / "icon.png");
  ASSERT_EQ(png.Width(), 256);
  ASSERT_EQ(png.Height(), 256);
  std::vector<std::uint8_t> bytes(256 * 256 * PngReader::kChannels);
  png.ReadRows(bytes);
  const auto alpha = [&](int x, int y) { return bytes[(y * 256 + x) * PngReader::kChannels + 3]; };
  for (const int x : {0, 255}) {
    for (const int y : {0, 255}) EXPECT_EQ(alpha(x, y), 0) << x << ", " << y;
  }
  EXPECT_EQ(alpha(128, 128), 255);
  EXPECT_EQ(alpha(128, 8), 255);
}

}  // namespace
}  // namespace engine
