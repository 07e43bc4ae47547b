/*
 * Finds the size at which text fits its box and places its characters. Advances are measured once,
 * in ems. For each size tried, Break splits the characters into lines against a limit in ems and
 * Extent turns the result into pixels; Place then computes the pens for the size that is accepted.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <numeric>

#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr float kLineEms = 1.25f;
constexpr float kSlack = 0.01f;

// A half-open range. Lines follow each other without gaps, so spaces and line breaks also belong
// to one and get placed.
struct Line {
  std::size_t begin;
  std::size_t end;
  // In ems, without the spaces at a wrap.
  float width;
};

struct Paragraph {
  std::vector<Line> lines;
  bool splitsWord = false;

  Vec2 Extent(float size) const {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // The first line counts one em and each further one 1.25, so three lines at size 20 are 70
    // high. There must be a line, which Break sees to.
    return Vec2{width, 1 + kLineEms * static_cast<float>(lines.size() - 1)} * size;
  }
};

// Measures in ems, so that one measuring serves every size that is tried.
class Typesetter {
 public:
  Typesetter(std::span<const Character> characters, const TextStyle& style, Typeface& typeface)
      : _characters(characters), _align(style.align) {
    for (const Character& character : characters) {
      const float own = character.sprite         ? kInlineSpriteEms
                        : character.code == '\n' ? 0
                                                 : typeface.Advance(character.code);
      const bool isFixed = character.monospace > 0 && !character.sprite && own > 0;
      _widths.push_back(own);
      // Divided by the style's size, a fixed advance shrinks with the text: 14 pixels at style
      // size 28 are 0.5 em, thus 7 pixels at size 14.
      _advances.push_back(isFixed ? character.monospace / style.size : own);
    }
  }

  Paragraph Break(float limit) const {
    Paragraph paragraph;
    std::size_t begin = 0;
    const auto endLine = [&](std::size_t inkEnd, std::size_t end) {
      paragraph.lines.push_back({begin, end, Width(begin, inkEnd)});
      begin = end;
    };
    std::size_t word = 0;
    float width = 0;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
      width += _advances[i];
      if (_characters[i].code == '\n') {
        endLine(i, i + 1);
        width = 0;
      } else if (IsSpace(i)) {
        // A space never starts a new line, so spaces may hang over the limit.
        word = i + 1;
      } else if (width > limit && i > begin) {
        // No space since the line began means that the word itself is cut before this character. A
        // line keeps at least one character, even one wider than the limit.
        paragraph.splitsWord |= word <= begin;
        const std::size_t end = word > begin ? word : i;
        endLine(TrimEnd(begin, end), end);
        // Counts what moved down to the new line. With advances of 1 and a limit of 3, "ab cd"
        // breaks at 'c': the first line is 2 wide and the new one starts at 1.
        width = Width(begin, i + 1);
      }
    }
    endLine(_characters.size(), _characters.size());
    return paragraph;
  }

  std::vector<PlacedCharacter> Place(const Paragraph& paragraph, float size, float boxWidth) const {
    const float lean = _align == Align::Left ? 0 : _align == Align::Center ? 0.5f : 1;
    std::vector<PlacedCharacter> placed;
    // Puts the middle of the capitals, taken over all lines, at 0. Two lines at size 20 have
    // baselines at 5.5 and -19.5.
    float y = (kLineEms * static_cast<float>(paragraph.lines.size() - 1) / 2 - kMidlineEms) * size;
    for (const Line& line : paragraph.lines) {
      // In a box of width 0, left starts at the node, centre straddles it and right ends there.
      float x = (boxWidth - line.width * size) * lean - boxWidth / 2;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const float margin = (_advances[i] - _widths[i]) / 2 * size;
        placed.push_back({_characters[i], {x + margin, y}, _widths[i] * size});
        x += _advances[i] * size;
      }
      y -= kLineEms * size;
    }
    return placed;
  }

 private:
  bool IsSpace(std::size_t index) const { return _characters[index].code == ' '; }

  std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && IsSpace(end - 1)) --end;
    return end;
  }

  float Width(std::size_t begin, std::size_t end) const {
    return std::accumulate(_advances.begin() + begin, _advances.begin() + end, 0.0f);
  }

  std::span<const Character> _characters;
  Align _align;
  std::vector<float> _widths;
  std::vector<float> _advances;
};

float Limit(float side) {
  return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity();
}

}  // namespace

TextLayout LayOutText(std::span<const Character> characters, const TextStyle& style, Vec2 box,
                      Typeface& typeface) {
  const Typesetter typesetter(characters, style, typeface);
  // Whole steps keep the number of sizes in the glyph cache small.
  for (float size = style.size;; size = std::max(size - 1, style.minSize)) {
    const Paragraph paragraph = typesetter.Break(Limit(style.wrap ? box.x : 0) / size);
    const Vec2 extent = paragraph.Extent(size);
    // A split word counts as not fitting, so the text shrinks before words are broken.
    const bool fits = !paragraph.splitsWord && extent.x <= Limit(box.x) && extent.y <= Limit(box.y);
    if (fits || size <= style.minSize) {
      return {typesetter.Place(paragraph, size, box.x), size, extent, !fits};
    }
  }
}

}  // namespace engine
