#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

// Text with tags (see markup.h), centred vertically in its node's rectangle and shrunk to fit it.
// Without a rectangle it spreads from the node. Nothing is laid out until it is drawn or measured.
class Text : public Drawable {
 public:
  explicit Text(std::string text = "", TextStyle style = {})
      : style(style), _text(std::move(text)) {}

  TextStyle style;

  // A different text begins with every character at scale 1.
  void SetText(std::string text);
  const std::string& GetText() const { return _text; }

  // Spaces, line breaks and inline sprites count as characters; tags do not.
  int CharacterCount() const;
  void SetCharacterScale(int index, float scale);
  // -1 shows all.
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }
  int VisibleCharacters() const { return _visibleCharacters; }

  // Whether it is too big for its rectangle even at the least size.
  bool Overflows() const { return Layout().overflows; }
  float FittedSize() const { return Layout().size; }
  // The width and height of what is written, in art pixels.
  Vec2 Extent() const { return Layout().extent; }

  void Draw(DrawContext& context) override;

 private:
  struct CachedLayout {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  const TextLayout& Layout() const;
  const TextLayout& Layout(Vec2 box) const;

  std::string _text;
  std::vector<float> _characterScales;
  int _visibleCharacters = -1;
  mutable std::optional<CachedLayout> _cached;
};

// What <sprite=0>, <sprite=1> and so on show, for the rest of the run.
void SetInlineSprites(std::vector<const Sprite*> sprites);

}  // namespace engine
