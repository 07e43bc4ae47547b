/*
 * Holds a text with its display settings and draws it. The layout is made on demand and kept until
 * the text, the style or the box changes. Scales and the visible count come in only at drawing, so
 * animating them costs no new layout.
 */
#include "engine/text/text.h"

#include "engine/assets/asset_file.h"
#include "engine/core/run.h"
#include "engine/scene/node.h"
#include "engine/text/lettering.h"
#include "engine/text/typeface.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

struct Fonts {
  // The round font leaves the rarer Hangul syllables blank.
  Typeface typeface{
      {AssetPath("fonts/NanumSquareRoundB.ttf"), AssetPath("fonts/NanumBarunGothicBold.ttf")}};
};

struct InlineSprites {
  std::vector<const Sprite*> sprites;
};

}  // namespace

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // Scales are kept by index and would land on unrelated characters of the new text.
  _characterScales.clear();
  _cached.reset();
}

int Text::CharacterCount() const {
  // A layout has one placed character for each parsed one, so both ways agree, and counting forces
  // no layout.
  return static_cast<int>(_cached ? _cached->layout.characters.size() : ParseMarkup(_text).size());
}

void Text::SetCharacterScale(int index, float scale) {
  if (index < 0) return;
  // Skipped characters get scale 1: index 3 on an empty list makes four entries.
  if (index >= std::ssize(_characterScales)) _characterScales.resize(index + 1, 1);
  _characterScales[index] = scale;
}

void Text::Draw(DrawContext& context) {
  if (_text.empty()) return;
  const TextLayout& layout = Layout(context.rect.Size() / context.pixel);
  std::span characters = layout.characters;
  // Cut after the layout, so that letters already shown stay put while more appear.
  if (_visibleCharacters >= 0 && _visibleCharacters < std::ssize(characters)) {
    characters = characters.first(_visibleCharacters);
  }
  const Lettering lettering{.typeface = RunLocal<Fonts>().typeface,
                            .characters = characters,
                            .size = layout.size,
                            .style = style,
                            .color = color,
                            .characterScales = _characterScales,
                            .inlineSprites = RunLocal<InlineSprites>().sprites};
  lettering.Draw(context);
}

const TextLayout& Text::Layout() const {
  const float pixel = GetNode().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit;
  return Layout(GetNode().LocalRect().Size() / pixel);
}

const TextLayout& Text::Layout(Vec2 box) const {
  // The style is a public field that can change without notice, so it is compared on each use.
  if (!_cached || _cached->box != box || _cached->style != style) {
    _cached = {style, box, LayOutText(ParseMarkup(_text), style, box, RunLocal<Fonts>().typeface)};
  }
  return _cached->layout;
}

void SetInlineSprites(std::vector<const Sprite*> sprites) {
  RunLocal<InlineSprites>().sprites = std::move(sprites);
}

}  // namespace engine
