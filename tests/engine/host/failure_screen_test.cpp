/*
 * Lays out a message of prose, path and prose, once with a short path and once with a deep one,
 * and checks the three paragraphs that come back. LinesOf turns placed characters back into text,
 * so the checks can read where the layout broke its lines.
 */
#include "engine/host/failure_screen.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/host/host.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// The room the failure screen leaves its message.
constexpr Vec2 kBox{624, 1184};

// The text of each line the paragraph was broken into.
std::vector<std::string> LinesOf(const MessageParagraph& paragraph) {
  // Characters on one line share the same pen.y, which serves as the key. Y grows upwards, so the
  // descending order puts the top line first.
  std::map<float, std::string, std::greater<>> lines;
  for (const PlacedCharacter& placed : paragraph.layout.characters) {
    if (placed.character.code != '\n')
      lines[placed.pen.y] += static_cast<char>(placed.character.code);
  }
  std::vector<std::string> texts;
  for (const auto& [y, text] : lines) texts.push_back(text);
  return texts;
}

TEST(FailureScreen, KeepsAPathWholeOnALineOfItsOwnAndTheProseAtItsSize) {
  Typeface typeface({ShippedAssetFolder() / "fonts" / "NanumBarunGothicBold.ttf"});
  const std::string usual = "/home/someone/.local/share/mewsoleum/save.db";
  // Grows by 22 characters a turn from 6 to 204, and the ending makes it 222, too long for one
  // line.
  std::string deep = "/media";
  while (deep.size() < 200) deep += "/a.folder.of.old.games";
  deep += "/mewsoleum/save.db";

  for (const std::string& path : {usual, deep}) {
    SCOPED_TRACE(path);
    const std::vector<MessageParagraph> paragraphs =
        LayOutMessage("Your save is damaged, so the game cannot go on from it:\n" + path +
                          "\nNothing in it was changed.",
                      kBox, typeface);
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].layout.size, 32);
    EXPECT_EQ(paragraphs[2].layout.size, 32);

    const std::vector<std::string> lines = LinesOf(paragraphs[1]);
    std::string whole;
    for (const std::string& line : lines) whole += line;
    EXPECT_EQ(whole, path);
    // Only a path that cannot be held on one line is broken, and only after a slash.
    EXPECT_EQ(lines.size() == 1, path == usual);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with('/'));
    EXPECT_LE(paragraphs[1].layout.extent.x, kBox.x);

    for (std::size_t i = 0; i + 1 < paragraphs.size(); ++i) {
      // middle is the centre in y, so half the height below it is the bottom, which must lie above
      // the next paragraph's top.
      const float bottom = paragraphs[i].middle - paragraphs[i].layout.extent.y / 2;
      EXPECT_GT(bottom, paragraphs[i + 1].middle + paragraphs[i + 1].layout.extent.y / 2);
    }
  }
}

}  // namespace
}  // namespace engine
