#include "engine/host/failure_screen.h"

#include <SDL.h>

#include <optional>

#include "engine/core/errors.h"
#include "engine/host/host.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "engine/text/lettering.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.size = 32, .minSize = 28, .wrap = true};
// How far a line may shrink that holds a word too long for the width.
constexpr float kSmallestSize = 16;
// Between two lines of the message, as between two lines of a paragraph.
constexpr float kLeadingEms = 0.25f;
constexpr Color kCream = Color::Rgb(0xfff6e5);
constexpr float kMargin = 48;
// A signal does not always wake SDL's wait.
constexpr int kWaitMs = 200;

std::vector<std::vector<Character>> SplitLines(const std::vector<Character>& characters) {
  std::vector<std::vector<Character>> lines(1);
  for (const Character& character : characters) {
    if (character.code == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(character);
    }
  }
  return lines;
}

// For a path too long for a line even at the smallest size: it goes on after each slash that keeps
// the line before within `limit` ems, so that no name is cut.
std::vector<Character> BreakAfterSlashes(std::span<const Character> line, float limit,
                                         Typeface& typeface) {
  std::vector<Character> broken;
  std::optional<std::size_t> lastSlash;
  float width = 0;
  float sinceSlash = 0;
  for (const Character& character : line) {
    const float advance = typeface.Advance(character.code);
    if (width + advance > limit && lastSlash) {
      broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(*lastSlash),
                    Character{.code = '\n'});
      width = sinceSlash;
      lastSlash.reset();
    }
    broken.push_back(character);
    width += advance;
    sinceSlash += advance;
    if (character.code == '/') {
      lastSlash = broken.size();
      sinceSlash = 0;
    }
  }
  return broken;
}

// At `size`, unless a word is too long for the width at that size.
TextLayout LayOutLine(std::span<const Character> line, float size, float width,
                      Typeface& typeface) {
  const Vec2 box{width, 0};
  TextStyle style = kStyle;
  style.size = style.minSize = size;
  if (TextLayout layout = LayOutText(line, style, box, typeface); !layout.overflows) return layout;
  style.minSize = kSmallestSize;
  if (TextLayout layout = LayOutText(line, style, box, typeface); !layout.overflows) return layout;
  style.size = kSmallestSize;
  return LayOutText(BreakAfterSlashes(line, width / kSmallestSize, typeface), style, box, typeface);
}

void Draw(Surface& surface, Typeface& typeface, std::span<const MessageParagraph> paragraphs,
          Vec2 screenSize) {
  Painter& painter = surface.BeginFrame({});
  const float density = surface.PictureSize().y / screenSize.y;
  DrawContext context{.transform = Scaling(Vec2{1 / kPixelsPerUnit}),
                      .rect = {},
                      .alpha = 1,
                      .pixel = 1,
                      .worldToPicture = Scaling(Vec2{density * kPixelsPerUnit}),
                      .painter = painter};
  for (const MessageParagraph& paragraph : paragraphs) {
    context.rect = {Vec2{0, paragraph.middle}, screenSize + Vec2{0, paragraph.middle}};
    const TextLayout& layout = paragraph.layout;
    Lettering{typeface, layout.characters, layout.size, kStyle, kCream}.Draw(context);
  }
  painter.Flush();
  surface.Present();
}

void ShowUntilClosed(const char* title, std::string_view message) {
  const Vec2 screenSize = Device{}.screenSize;
  const std::unique_ptr<Surface> surface = Surface::Window(title, screenSize);
  try {
    surface->SetIcon(ShippedAssetFolder() / "Window" / "icon.png");
  } catch (const FatalError& error) {
    log::Warning("The window has no icon: {}", error.what());
  }
  Typeface typeface({MEWSOLEUM_SYSTEM_FONT});
  const std::vector<MessageParagraph> paragraphs =
      LayOutMessage(message, screenSize - 2 * kMargin, typeface);

  Draw(*surface, typeface, paragraphs, screenSize);
  for (SDL_Event event{}; event.type != SDL_QUIT;) {
    if (SDL_WaitEventTimeout(&event, kWaitMs) && event.type == SDL_WINDOWEVENT) {
      Draw(*surface, typeface, paragraphs, screenSize);
    }
  }
}

}  // namespace

void ShowFailure(const char* title, std::string_view message) {
  try {
    ShowUntilClosed(title, message);
  } catch (const FatalError&) {
    // Without a display or a font, the caller's line on stderr is all that can be said.
  }
}

std::vector<MessageParagraph> LayOutMessage(std::string_view message, Vec2 box,
                                            Typeface& typeface) {
  const std::vector<std::vector<Character>> lines = SplitLines(ParseMarkup(message));
  // Whole steps, as LayOutText takes them, until the message fits the height.
  for (float size = kStyle.size;; size = std::max(size - 1, kStyle.minSize)) {
    const float leading = kLeadingEms * size;
    std::vector<MessageParagraph> paragraphs;
    float height = -leading;
    for (const std::vector<Character>& line : lines) {
      paragraphs.push_back({LayOutLine(line, size, box.x, typeface)});
      height += paragraphs.back().layout.extent.y + leading;
    }
    if (height <= box.y || size <= kStyle.minSize) {
      float top = height / 2;
      for (MessageParagraph& paragraph : paragraphs) {
        paragraph.middle = top - paragraph.layout.extent.y / 2;
        top -= paragraph.layout.extent.y + leading;
      }
      return paragraphs;
    }
  }
}

}  // namespace engine
