/*
 * Turns marked-up text into a flat list of characters. The bytes are first made valid UTF-8. One
 * pass then either takes in a whole tag, which changes the current colour or advance or adds a
 * sprite, or decodes one code point and stamps it with that current state.
 */
#include "engine/text/markup.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/parse.h"

namespace engine {
namespace {

class MarkupReader {
 public:
  std::vector<Character> Read(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
      // A '<' that opens no known tag is read as one ordinary character and the scan goes on right
      // behind it, so "<b<sprite=1>" gives '<', 'b' and sprite 1.
      if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      auto next = text.begin();
      const char32_t code = utf8::next(next, text.end());
      if (code != '\r') Add(code);
      text = {next, text.end()};
    }
    return std::move(_characters);
  }

 private:
  Character& Add(char32_t code) {
    Character& character =
        _characters.emplace_back(Character{.code = code, .monospace = _monospace});
    if (!_colors.empty()) character.color = _colors.back();
    return character;
  }

  // False if it is no tag after all.
  bool ApplyTag(std::string_view tag) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without a '=' the name is the whole tag, and substr would throw if it began one past the
    // end; the minimum gives an empty value instead.
    const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    const std::optional<int> number = ParseNumber<std::uint16_t>(value);
    const std::optional<Color> color = Color::Parse(value);
    if (name == "sprite" && number) {
      Add(0).sprite = number;
    } else if (name == "color" && color) {
      _colors.push_back(*color);
    } else if (tag == "/color") {
      // Colours nest, so closing one brings back the one outside it. A stray closing tag is
      // swallowed.
      if (!_colors.empty()) _colors.pop_back();
    } else if (name == "mspace" && number) {
      _monospace = static_cast<float>(*number);
    } else if (tag == "/mspace") {
      _monospace = 0;
    } else {
      return false;
    }
    return true;
  }

  std::vector<Character> _characters;
  std::vector<Color> _colors;
  float _monospace = 0;
};

}  // namespace

std::vector<Character> ParseMarkup(std::string_view text) {
  std::string valid;
  // Padded, so that a sequence cut short at the very end is replaced like any other.
  const std::string padded = std::string(text) + ' ';
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  valid.pop_back();
  return MarkupReader().Read(valid);
}

}  // namespace engine
