#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Painter;

// The pixels of a frame: RGB bytes, the top row first.
struct Snapshot {
  static constexpr int kChannels = 3;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  // Counted from the bottom left, like screen points.
  Color At(int x, int y) const;
  bool SavePng(const std::filesystem::path& file) const;
};

// A window, seen or not, with the game's picture letterboxed in it. It may outlive runs.
class Surface {
 public:
  // Both throw FatalError. The window appears with its first frame; an offscreen surface needs no
  // display, and keeps each frame until the next.
  static std::unique_ptr<Surface> Window(const char* title, Vec2 screenSize);
  static std::unique_ptr<Surface> Offscreen(int width, int height);

  ~Surface();

  // In real pixels.
  Vec2 PictureSize() const { return Picture().Size(); }
  // Where a mouse position lies on the picture: 0..1 from its bottom left.
  Vec2 ToPictureShare(Vec2 windowPoint) const;

  // Clears the picture. With an empty path the painter has no sprites, only text and plain shapes.
  Painter& BeginFrame(const std::filesystem::path& atlasFile);
  // What has been flushed so far. A window must be read before Present().
  Snapshot Read() const;
  void Present();
  // What the taskbar and the window switcher show. SDL takes one size, which the desktop scales to
  // each of its own. Throws FatalError if the picture cannot be read.
  void SetIcon(const std::filesystem::path& file);
  // Waits until all that was submitted has been painted.
  void Finish() const;

  // For a tool that draws a frame of its own to compare with.
  SDL_Renderer& Native() const { return *_renderer; }

 private:
  // Keeps SDL's video going.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Surface();
  void Open(const char* title, Vec2 size, std::uint32_t windowFlags, std::uint32_t rendererFlags);
  Vec2 OutputSize() const;
  Rect Picture() const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::unique_ptr<Painter> _painter;
  std::filesystem::path _atlasFile;
  Vec2 _shape{1};
  bool _isShown = false;
};

}  // namespace engine
