/*
 * Checks text on its way from markup to pixels. The parser is called directly, the layout tests
 * ask for extents and fitted sizes without drawing, and the picture tests draw a frame and measure
 * where ink of one colour landed. Layout answers follow later changes to the node's size and to
 * the style, so a test can alter one text in place and ask again.
 */
#include "engine/text/text.h"

#include "engine/text/typewriter.h"
#include "support/picture_test.h"

namespace test {
namespace {

using namespace engine;

TEST(MarkupTest, ReadsTagsAndLeavesTheRestAsText) {
  const auto characters = ParseMarkup("<mspace=14>1</mspace><color=#ff0000>가<sprite=2></color>b");
  ASSERT_EQ(characters.size(), 4u);
  EXPECT_EQ(characters[0].monospace, 14);
  EXPECT_EQ(characters[1].monospace, 0);
  EXPECT_EQ(characters[1].code, U'가');
  EXPECT_EQ(characters[1].color, kRed);
  EXPECT_EQ(characters[2].sprite, 2);
  EXPECT_EQ(characters[3].color, std::nullopt);

  // These are plain ASCII or broken UTF-8, so one character per byte means that nothing was
  // swallowed as a tag or lost in decoding.
  for (const std::string_view text :
       {"1 < 2", "<b>", "<sprite=x>", "<color=#ff>", "a\xff", "a\xea"}) {
    EXPECT_EQ(ParseMarkup(text).size(), text.size()) << text;
  }
}

using TextLayoutTest = CanvasTest;

TEST_F(TextLayoutTest, WrapsThenShrinksThenOverflows) {
  Node& node = Box(*canvas, {360, 640}, {400, 100});
  Text& text = node.Add<Text>("Nine lives and a fish");
  EXPECT_EQ(text.FittedSize(), 28);
  const Vec2 line = text.Extent();

  // Three quarters of the width that size 28 needs leaves 28 * 0.75 = 21.
  node.size.x = line.x * 0.75f;
  EXPECT_NEAR(text.FittedSize(), 21, 1);
  EXPECT_FALSE(text.Overflows());

  text.style.wrap = true;
  EXPECT_EQ(text.FittedSize(), 28);
  EXPECT_GT(text.Extent().y, 2 * line.y);
  EXPECT_LE(text.Extent().x, node.size.x);

  // Shrinking stops at 14, and what still does not fit is reported as overflow.
  text.SetText(std::string(200, 'm'));
  EXPECT_EQ(text.FittedSize(), 14);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextLayoutTest, MonospacedDigitsKeepTheirWidth) {
  Text& text = canvas->AddChild("Clock").Add<Text>("<mspace=14>1:08</mspace>");
  EXPECT_FLOAT_EQ(text.Extent().x, 56);
}

TEST_F(TextLayoutTest, TheTypewriterUncoversCharactersButNotTags) {
  Node& node = canvas->AddChild("Speech");
  Text& text = node.Add<Text>("<color=#ff0000>0123456789");
  auto& typewriter = node.Add<Typewriter>();
  typewriter.charactersPerSecond = 10;
  typewriter.Reveal();
  EXPECT_EQ(text.VisibleCharacters(), 0);
  // At 10 a second, 5.5 characters are due and 5 whole ones show. After 1.05 seconds all ten are
  // out, and the count becomes -1, which means no limit.
  Seconds(0.55f);
  EXPECT_EQ(text.VisibleCharacters(), 5);
  Seconds(0.5f);
  EXPECT_EQ(text.VisibleCharacters(), -1);
}

class TextPictureTest : public PictureTest {
 protected:
  Text& text = Box(*canvas, {360, 640}, {400, 200}).Add<Text>("", TextStyle{.size = 60});
};

TEST_F(TextPictureTest, OutlinesLieBehindEveryFill) {
  text.SetText("HHH");
  Draw();
  const Snapshot plain = picture;
  const Rect fill = InkBounds(kWhite);
  EXPECT_LT(glm::distance(fill.Center(), Vec2{360, 640}), 3);

  text.style.outline = 16;
  text.style.outlineColor = kBlue;
  Draw();
  EXPECT_TRUE(Spans(InkBounds(kBlue), fill.min - 16.0f, fill.max + 16.0f, 2));
  // An outline drawn after its neighbour's fill would paint over it, so each pixel that was white
  // without outlines must still be white.
  for (int x = 0; x < picture.width; ++x) {
    ASSERT_TRUE(plain.At(x, 650) != kWhite || At(x, 650) == kWhite) << x;
  }
}

TEST_F(TextPictureTest, RareHangulComesFromTheSecondFont) {
  text.SetText("똠<color=#ff0000>뷁");
  Draw();
  EXPECT_GT(InkBounds(kWhite).Size().x, 30);
  EXPECT_GT(InkBounds(kRed).Size().x, 30);
}

TEST_F(TextPictureTest, InlineSpritesAreNotTinted) {
  SetInlineSprites({&LoadSprite("white")});
  text.SetText("<sprite=0><sprite=7>");
  text.color = kGreen;
  text.style.align = Align::Left;
  Draw();
  // The box starts at 360 - 200 = 160. Sprite 7 is not in the list and adds no ink.
  EXPECT_TRUE(Spans(InkBounds(kWhite), {160, 605.5f}, {229, 674.5f}, 1));
}

TEST_F(TextPictureTest, AFullGlyphCacheDoesNotSpoilTheFrame) {
  text.SetText("Mew");
  text.color = kRed;
  Draw();
  const Rect alone = InkBounds(kRed);

  for (float size = 200; size < 260; ++size) {
    canvas->AddChild("Big", {360, 200}).Add<Text>("Mew", TextStyle{.size = size});
  }
  Draw();
  EXPECT_GT(RunLocal<Renderer>().Stats().drawCalls, 1);
  EXPECT_TRUE(Spans(InkBounds(kRed), alone.min, alone.max));
}

}  // namespace
}  // namespace test
