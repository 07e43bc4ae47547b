/*
 * Opens an SDL window, real or offscreen, and fits a picture of fixed shape into its output. A
 * frame runs from BeginFrame(), through drawing with the painter it returns, to Read() or
 * Present(). The picture's place is worked out from the renderer's current output size at each
 * call, so that a resized window needs no bookkeeping, and mouse points are mapped through the
 * same rectangle. SDL hints are set before the step that reads them, which fixes the order in the
 * factories and in Open().
 */
#include "engine/render/surface.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <fstream>
#include <utility>

#include "engine/assets/png_reader.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"

// For the sanitized build. Mesa leaks a little, and is unloaded before leaks are looked for.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine {
namespace {

constexpr SDL_Color kLetterbox{0x1d, 0x16, 0x2c, 0xff};
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr float kLeastWindowShare = 0.2f;

// Left to itself, SDL falls back to a driver that shows nothing and reports success.
void AskForRealDisplay() {
  // SDL_GetHint also looks at the environment variable of the same name, so a driver picked from
  // outside stands.
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (chosen && *chosen) return;
  // Without that folder Wayland cannot work, and says so on stderr.
  const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

// Shrinks but does not enlarge, and keeps the shape by scaling both sides alike. A size of
// 1920x1080 on a usable 1920x1040 has room for 0.92 and 0.886 of itself, so it becomes 1701x957.
// If the desktop cannot be measured, the size stays as asked.
Vec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2{desktop.w, desktop.h} * kShareOfDesktop / size;
  return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

Color Snapshot::At(int x, int y) const {
  // Turns y over, since the top row is stored first. In a snapshot of 4x3, At(1, 0) reads row 2,
  // which starts at byte (2 * 4 + 1) * 3 = 27.
  const std::uint8_t* rgb = &bytes.at(((height - 1 - y) * width + x) * kChannels);
  return Color::Rgb(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
}

bool Snapshot::SavePng(const std::filesystem::path& file) const {
  // Through a stream, because stb's own file writer does not notice a full disk.
  std::ofstream stream(file, std::ios::binary);
  // It captures nothing, so that it converts to the plain function pointer stb takes; the stream
  // travels as the sink.
  const auto write = [](void* sink, void* data, int size) {
    static_cast<std::ofstream*>(sink)->write(static_cast<const char*>(data), size);
  };
  // The first test catches a file that did not open, and the flush catches a write that fails only
  // when the buffer is emptied. The stride of 0 tells stb that the rows are packed.
  return stream &&
         stbi_write_png_to_func(write, &stream, width, height, kChannels, bytes.data(), 0) &&
         stream.flush();
}

// SDL counts the starts of a subsystem, so each surface holds a count of its own and one closing
// does not end the video of another.
Surface::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(fmt::format("There is no display to play on ({}).", SDL_GetError()));
  }
}

Surface::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL_Quit() would also stop subsystems that others started, so it waits until none is left.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The video member is declared first, so it starts before the window is made and ends after the
// painter, renderer and window are gone.
Surface::Surface() : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {}

// Defined here, where Painter is a complete type, as its unique_ptr needs.
Surface::~Surface() = default;

std::unique_ptr<Surface> Surface::Window(const char* title, Vec2 screenSize) {
  // Before the surface is constructed, because its video member starts SDL's video, which picks
  // the driver.
  AskForRealDisplay();
  std::unique_ptr<Surface> surface(new Surface);
  surface->_shape = screenSize;
  surface->Open(title, FitToDesktop(screenSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                SDL_RENDERER_PRESENTVSYNC);
  // For a screen of 1920x1080 this is 384x216.
  const glm::ivec2 least = screenSize * kLeastWindowShare;
  SDL_SetWindowMinimumSize(surface->_window.get(), least.x, least.y);
  return surface;
}

std::unique_ptr<Surface> Surface::Offscreen(int width, int height) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool has no event loop that would hear of Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Surface> surface(new Surface);
  surface->_shape = {width, height};
  // Without the vsync flag, a tool's frames do not wait for a display.
  surface->Open("", surface->_shape, 0, 0);
  return surface;
}

Vec2 Surface::ToPictureShare(Vec2 windowPoint) const {
  glm::ivec2 window;
  SDL_GetWindowSize(_window.get(), &window.x, &window.y);
  const Rect picture = Picture();
  // Window points and real pixels differ on a dense display, so the point is scaled first. In a
  // window of 800x600 with an output of 1600x1200 that the picture fills, (200, 150) becomes pixel
  // (400, 300) and then the share (0.25, 0.75). A point on the bars gives a share outside 0..1.
  const Vec2 share = (windowPoint * OutputSize() / Vec2(window) - picture.min) / picture.Size();
  return {share.x, 1 - share.y};
}

Painter& Surface::BeginFrame(const std::filesystem::path& atlasFile) {
  // The painter is kept from frame to frame and rebuilt only for another atlas, which ends
  // references to the old one.
  if (!_painter || atlasFile != _atlasFile) {
    _painter = std::make_unique<Painter>(*_renderer, atlasFile);
    _atlasFile = atlasFile;
  }
  if (!std::exchange(_isShown, true)) SDL_ShowWindow(_window.get());

  const Rect picture = Picture();
  const glm::ivec2 corner = picture.min;
  const glm::ivec2 size = picture.Size();
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(_renderer.get(), &viewport);
  SDL_SetRenderDrawColor(_renderer.get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  // SDL clears the whole target whatever the viewport is, so the bars beside the picture get this
  // colour too.
  SDL_RenderClear(_renderer.get());
  _painter->Begin(picture.Size());
  return *_painter;
}

Snapshot Surface::Read() const {
  SDL_Rect viewport;
  SDL_RenderGetViewport(_renderer.get(), &viewport);
  // Rows are packed without padding, as At() and SavePng() expect: 640 pixels take 1920 bytes. The
  // size comes from the viewport that BeginFrame() set, so the bars are left out.
  const int pitch = viewport.w * Snapshot::kChannels;
  Snapshot snapshot{viewport.w, viewport.h, std::vector<std::uint8_t>(pitch * viewport.h)};
  SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, snapshot.bytes.data(),
                       pitch);
  return snapshot;
}

void Surface::Present() {
  // Lifts a clip left by the drawing, so that it does not reach into the next frame.
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_RenderPresent(_renderer.get());
}

void Surface::Finish() const {
  // Reading a pixel back is the one way to wait that every driver has.
  const glm::ivec2 center = Picture().Center();
  const SDL_Rect spot{center.x, center.y, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(_renderer.get(), &spot, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Surface::Open(const char* title, Vec2 size, std::uint32_t windowFlags,
                   std::uint32_t rendererFlags) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Made hidden, so that no empty window shows before BeginFrame() has something to put in it.
  _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.x), static_cast<int>(size.y),
                                 windowFlags | SDL_WINDOW_HIDDEN));
  if (_window) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, rendererFlags));
  // One test covers both failures, since without a window the renderer stays null.
  if (!_renderer) throw FatalError(fmt::format("No window can be opened: {}", SDL_GetError()));
}

Vec2 Surface::OutputSize() const {
  // Starts at 1x1 for the case that SDL leaves it untouched.
  glm::ivec2 size{1};
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

// From the top left of the window, as SDL counts.
Rect Surface::Picture() const {
  const Vec2 output = OutputSize();
  // At least one pixel each way, because ToPictureShare() divides by this size.
  const Vec2 size = glm::max(glm::round(FitInside({Vec2{0}, output}, _shape).Size()), Vec2{1});
  // Whole pixels keep the edges sharp. If 5 rows are spare, 2 go above and 3 below.
  const Vec2 corner = glm::floor((output - size) * 0.5f);
  return {corner, corner + size};
}

void Surface::SetIcon(const std::filesystem::path& file) {
  PngReader png(file);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // A surface that cannot be made costs only the icon, whereas an unreadable file throws.
  if (!icon) return log::Warning("The window has no icon: {}", SDL_GetError());
  auto* const pixels = static_cast<std::uint8_t*>(icon->pixels);
  for (int row = 0; row < icon->h; ++row) {
    // Row by row, because SDL may pad a row, making the pitch wider than the pixels in it.
    png.ReadRows(
        {pixels + row * icon->pitch, static_cast<std::size_t>(icon->w) * PngReader::kChannels});
  }
  SDL_SetWindowIcon(SDL_RenderGetWindow(_renderer.get()), icon.get());
}

}  // namespace engine
