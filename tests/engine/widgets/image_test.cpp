/*
 * Draws one image in a fixed box with different sprites, fills and aspect settings, and measures
 * the white or red ink to see which part was drawn and where.
 */
#include "engine/widgets/image.h"

#include "support/picture_test.h"

namespace test {
namespace {

using namespace engine;

class ImageTest : public PictureTest {
 protected:
  // From 100,100 to 300,200.
  Image& image = Box(*canvas, {200, 150}, {200, 100}).Add<Image>();
};

TEST_F(ImageTest, SlicedCornersKeepTheirSizeAlsoInAShortFill) {
  image.sprite = &LoadSprite("sliced");
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kRed), {100, 192}, {108, 200}));
  EXPECT_TRUE(Spans(InkBounds(kWhite), {100, 100}, {300, 200}));

  image.fill = ImageFill::Horizontal;
  // A quarter of 200 is 50, so the ink ends at 150, yet the red corner stays 8 by 8.
  image.fillAmount = 0.25f;
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kRed), {100, 192}, {108, 200}));
  EXPECT_TRUE(Spans(InkBounds(kWhite), {100, 100}, {150, 200}));
}

TEST_F(ImageTest, FillsCutThePicture) {
  struct Case {
    ImageFill fill;
    float amount;
    Vec2 min;
    Vec2 max;
  };
  image.sprite = &LoadSprite("white");
  for (const Case& c : {Case{ImageFill::Horizontal, 0.3f, {100, 100}, {160, 200}},
                        Case{ImageFill::Vertical, 0.3f, {100, 100}, {300, 130}},
                        Case{ImageFill::Radial, 0.25f, {200, 150}, {300, 200}},
                        Case{ImageFill::Radial, 0.5f, {200, 100}, {300, 200}},
                        Case{ImageFill::Radial, 0.875f, {100, 100}, {300, 200}}}) {
    image.fill = c.fill;
    image.fillAmount = c.amount;
    Draw();
    EXPECT_TRUE(Spans(InkBounds(kWhite), c.min, c.max)) << c.amount;
  }
  // At 0.875 the bounds are already full, so single points of the last picture must show the
  // missing eighth.
  EXPECT_EQ(At(110, 160), kWhite);
  EXPECT_NE(At(190, 190), kWhite);
}

TEST_F(ImageTest, KeepsTheAspectOfTheFrameNotOfTheInk) {
  image.sprite = &LoadSprite("trimmed");
  image.keepAspect = true;
  Draw();
  // Fitting the square ink itself would have stretched it to the full height of 100.
  EXPECT_TRUE(Spans(InkBounds(kWhite), {160, 140}, {200, 180}));
}

}  // namespace
}  // namespace test
