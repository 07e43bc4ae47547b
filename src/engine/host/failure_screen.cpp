#include "engine/host/failure_screen.h"

#include <SDL.h>

#include "engine/core/errors.h"
#include "engine/host/host.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "engine/text/lettering.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.size = 32, .minSize = 28, .wrap = true};
constexpr Color kCream = Color::Rgb(0xfff6e5);
constexpr float kMargin = 48;
// A signal does not always wake SDL's wait.
constexpr int kWaitMs = 200;

void Draw(Surface& surface, const Lettering& lettering, Vec2 screenSize) {
  Painter& painter = surface.BeginFrame({});
  const float density = surface.PictureSize().y / screenSize.y;
  DrawContext context{.transform = Scaling(Vec2{1 / kPixelsPerUnit}),
                      .rect = {Vec2{0}, screenSize},
                      .alpha = 1,
                      .pixel = 1,
                      .worldToPicture = Scaling(Vec2{density * kPixelsPerUnit}),
                      .painter = painter};
  lettering.Draw(context);
  painter.Flush();
  surface.Present();
}

void ShowUntilClosed(const char* title, std::string_view message) {
  const Vec2 screenSize = Device{}.screenSize;
  const std::unique_ptr<Surface> surface = Surface::Window(title, screenSize);
  Typeface typeface({MEWSOLEUM_SYSTEM_FONT});
  const TextLayout layout =
      LayOutText(ParseMarkup(message), kStyle, screenSize - 2 * kMargin, typeface);
  const Lettering lettering{typeface, layout.characters, layout.size, kStyle, kCream};

  Draw(*surface, lettering, screenSize);
  for (SDL_Event event{}; event.type != SDL_QUIT;) {
    if (SDL_WaitEventTimeout(&event, kWaitMs) && event.type == SDL_WINDOWEVENT) {
      Draw(*surface, lettering, screenSize);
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

}  // namespace engine
