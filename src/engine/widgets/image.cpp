/*
 * Draws a sprite into its node's rectangle in one of three ways: as a single part, as nine slices,
 * or as a fan of up to four quads for a radial fill. Draw picks the way after settling the area,
 * and the first two shorten that area by FilledShare. The radial way works in the sprite's own
 * coordinates and maps its corners to the picture itself.
 */
#include "engine/widgets/image.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kQuarters = 4;
constexpr float kQuarterTurn = kPi / 2;

// What two borders must be scaled by to fit a length.
float Squeeze(float borders, float length) { return borders > length ? length / borders : 1; }

// Where a ray from `center`, at an angle clockwise from the top, leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, Vec2 center, float angle) {
  const Vec2 ray{std::sin(angle), std::cos(angle)};
  const Vec2 room{ray.x > 0 ? rect.max.x - center.x : center.x - rect.min.x,
                  ray.y > 0 ? rect.max.y - center.y : center.y - rect.min.y};
  // The floor avoids a division by zero: straight up, the sideways reach becomes huge and the
  // height decides.
  const Vec2 reach = room / glm::max(glm::abs(ray), 1e-6f);
  return center + ray * std::min(reach.x, reach.y);
}

Rect Shortened(const Rect& rect, Vec2 share) { return {rect.min, PointAt(rect, share)}; }

}  // namespace

void Image::Draw(DrawContext& context) {
  if (!sprite || IsEmpty(context.rect) || (fill != ImageFill::None && fillAmount <= 0)) return;
  const Rect area = keepAspect ? FitInside(context.rect, sprite->size) : context.rect;
  // Comes before the check for borders, so a radial fill is never sliced.
  if (fill == ImageFill::Radial) return DrawRadial(context, area);
  if (sprite->borders) return DrawSliced(context, area);
  // Sprite and area are cut by the same share, so the picture is not squashed.
  context.DrawPart(*sprite, Shortened({Vec2{0}, sprite->size}, FilledShare()),
                   Shortened(area, FilledShare()), color);
}

void Image::Describe(NodeTraits& traits) {
  Drawable::Describe(traits);
  traits.isRaycastTarget |= raycastTarget;
}

Vec2 Image::FilledShare() const {
  const float amount = Clamp01(fillAmount);
  return {fill == ImageFill::Horizontal ? amount : 1, fill == ImageFill::Vertical ? amount : 1};
}

void Image::DrawSliced(DrawContext& context, const Rect& area) const {
  const Vec2 low{sprite->borders->left, sprite->borders->bottom};
  const Vec2 high{sprite->borders->right, sprite->borders->top};
  const Vec2 both = (low + high) * context.pixel;
  // In a small rectangle the corners shrink and stay round; a short fill only flattens them.
  const float shrink = std::min(Squeeze(both.x, area.Size().x), Squeeze(both.y, area.Size().y));
  const Rect filled = Shortened(area, FilledShare());
  // With borders of 20 + 20 in an area 100 wide, a fill of 0.2 leaves 20, so the corners are drawn
  // at half their width but keep their height.
  const Vec2 scale = context.pixel * Vec2{std::min(shrink, Squeeze(both.x, filled.Size().x)),
                                          std::min(shrink, Squeeze(both.y, filled.Size().y))};

  // The maximum keeps the inner lines from crossing when the borders add up to more than the
  // sprite.
  const std::array from = {Vec2{0}, low, glm::max(low, sprite->size - high), sprite->size};
  const std::array to = {filled.min, filled.min + low * scale, filled.max - high * scale,
                         filled.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      if (!IsEmpty(cell(to))) context.DrawPart(*sprite, cell(from), cell(to), color);
    }
  }
}

void Image::DrawRadial(DrawContext& context, const Rect& area) const {
  const Rect& ink = sprite->ink;
  // EdgePoint needs a centre within the ink, as its room to a side would otherwise be negative.
  const Vec2 center = glm::clamp(sprite->size * 0.5f, ink.min, ink.max);
  const Affine toPicture = context.worldToPicture * context.transform *
                           Affine::From(area.min, 0, area.Size() / sprite->size);
  const auto corner = [&](Vec2 point) {
    return Corner{toPicture * point, sprite->TexelAt(point), context.Faded(color)};
  };
  const auto edge = [&](float angle) { return corner(EdgePoint(ink, center, angle)); };

  const std::array clockwise = {ink.max, Vec2{ink.max.x, ink.min.y}, ink.min,
                                Vec2{ink.min.x, ink.max.y}};
  const float sweep = fillAmount * kQuarters * kQuarterTurn;
  // A fill of 0.6 sweeps 2.4 quarters: two whole quads and one of 0.4. Above 1 the loop still
  // stops at four.
  for (int quarter = 0; quarter < kQuarters && sweep > quarter * kQuarterTurn; ++quarter) {
    const float start = quarter * kQuarterTurn;
    const float end = std::min(sweep, start + kQuarterTurn);
    const Vec2 diagonal = center - clockwise[quarter];
    // The angle of the ink's corner. Reversing the diagonal and adding half a turn keeps it within
    // 0 to a full turn: up and to the right in a square gives an eighth.
    const float bend = kPi + std::atan2(diagonal.x, diagonal.y);
    // If the sweep ends before the corner, two points coincide and the quad becomes a triangle.
    context.painter.AddQuad({corner(center), edge(start), edge(std::min(bend, end)), edge(end)});
  }
}

}  // namespace engine
