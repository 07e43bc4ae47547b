#include "engine/text/lettering.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Small letters are drawn at three places within a pixel, or their spacing would look uneven.
constexpr float kSmallLetterPixels = 28;
constexpr float kSmallLetterPhases = 3;
// How far a glyph may be magnified before it looks blurred.
constexpr float kMostStretch = 1.2f;
constexpr float kMostDoublings = 2;
// An outline makes the strokes inside it look thinner, so they are given this much more.
constexpr float kOutlinedWeightEms = 0.014f;
constexpr float kTolerance = 1e-3f;

int Steps(float pixels) { return static_cast<int>(std::lround(pixels * GlyphKey::kStepsPerPixel)); }

// The space that glyphs are rasterised in. For text at rest it is the picture's own pixel grid.
struct Grid {
  explicit Grid(const DrawContext& context) {
    const Affine textToPicture = context.worldToPicture * context.transform *
                                 Affine::From(context.rect.Center(), 0, Vec2{context.pixel});
    const float natural = context.worldToPicture.y.y / kPixelsPerUnit;
    const float zoom = glm::length(textToPicture.y) / natural;
    // Only whole doublings, so that text which swells or shrinks is not rasterised every frame.
    const float doublings = std::ceil(std::log2(zoom / kMostStretch));
    density = natural * std::exp2(std::clamp(doublings, 0.0f, kMostDoublings));
    toPicture = textToPicture * Scaling(Vec2{1 / density});
    if (glm::distance(toPicture.x, Vec2{1, 0}) < kTolerance &&
        glm::distance(toPicture.y, Vec2{0, 1}) < kTolerance) {
      toPicture = Affine{.origin = glm::floor(toPicture.origin + 0.5f + kTolerance)};
    }
  }

  // Grid cells to the art pixel.
  float density;
  Affine toPicture;
};

class Pen {
 public:
  Pen(const Lettering& text, DrawContext& context)
      : _text(text), _context(context), _grid(context) {}

  void DrawOutline(std::size_t index) const {
    // It fades sooner than the fill, which it would otherwise show through and turn grey.
    const float opacity = _text.color.a * _context.alpha;
    const Color color = _text.style.outlineColor;
    DrawLetter(index, _text.style.outline * _text.size / _text.style.size,
               color.WithAlpha(color.a * _text.color.a * opacity));
  }

  void DrawFill(std::size_t index) const {
    const Character& character = _text.characters[index].character;
    if (character.sprite) return DrawInlineSprite(index, *character.sprite);
    const float weight = _text.style.outline > 0 ? kOutlinedWeightEms * _text.size : 0;
    DrawLetter(index, weight, character.color.value_or(_text.color).WithAlpha(_text.color.a));
  }

 private:
  Vec2 Middle(std::size_t index) const {
    const PlacedCharacter& placed = _text.characters[index];
    return (placed.pen + Vec2{placed.width / 2, kMidlineEms * _text.size}) * _grid.density;
  }

  Affine ToPicture(std::size_t index) const {
    if (index >= _text.characterScales.size()) return _grid.toPicture;
    const float scale = _text.characterScales[index];
    return _grid.toPicture * Affine::From(Middle(index) * (1 - scale), 0, Vec2{scale});
  }

  void DrawLetter(std::size_t index, float growth, Color color) const {
    const PlacedCharacter& placed = _text.characters[index];
    if (placed.character.code <= ' ') return;
    const float size = _text.size * _grid.density;
    const float phases = size < kSmallLetterPixels ? kSmallLetterPhases : 1;
    const float x = std::round(placed.pen.x * _grid.density * phases) / phases;
    const Vec2 pen{std::floor(x), std::round(placed.pen.y * _grid.density)};
    const Glyph glyph = _context.painter.GetGlyph(
        _text.typeface,
        {placed.character.code, Steps(size), Steps(growth * _grid.density), Steps(x - pen.x)});
    _context.painter.AddRect(ToPicture(index), {pen + glyph.area.min, pen + glyph.area.max},
                             glyph.texels, _context.Faded(color));
  }

  void DrawInlineSprite(std::size_t index, std::size_t number) const {
    if (number >= _text.inlineSprites.size() || !_text.inlineSprites[number]) return;
    const Sprite& sprite = *_text.inlineSprites[number];
    const float side = kInlineSpriteEms * _text.size * _grid.density;
    const float scale = side / std::max(sprite.size.x, sprite.size.y);
    const Affine frame = Affine::From(Middle(index) - sprite.size * (scale / 2), 0, Vec2{scale});
    _context.painter.AddRect(ToPicture(index) * frame, sprite.ink, sprite.texels,
                             _context.Faded(kWhite.WithAlpha(_text.color.a)));
  }

  const Lettering& _text;
  DrawContext& _context;
  Grid _grid;
};

}  // namespace

void Lettering::Draw(DrawContext& context) const {
  const Pen pen(*this, context);
  // All outlines first, or each would bite into the letter before it.
  if (style.outline > 0) {
    for (std::size_t i = 0; i < characters.size(); ++i) pen.DrawOutline(i);
  }
  for (std::size_t i = 0; i < characters.size(); ++i) pen.DrawFill(i);
}

}  // namespace engine
