/*
 * Draws single sprites of an SVG sheet with librsvg and cairo. The constructor rewrites a copy of
 * the sheet, moving and scaling each sprite that has a window to the origin, and parses the result
 * once; RoughBounds and Draw then pick sprites from it by id. RoughBounds wants a sprite without a
 * window and Draw one with a window, so measuring and then drawing the same sprite takes two
 * rasterizers.
 */
#include "atlas/rasterizer.h"

#include <fmt/format.h>

#include <sstream>

namespace atlas {
namespace {

// Puts `node` in a viewport like the sheet's own, so that its percentages keep their meaning.
pugi::xml_node WrapInViewport(pugi::xml_node node, const Box& viewBox) {
  // The result is a g around an svg around the sprite. The g takes the sprite's old place among
  // its siblings, which keeps the painting order.
  pugi::xml_node wrapper = node.parent().insert_child_before("g", node);
  pugi::xml_node viewport = wrapper.append_child("svg");
  // Position and size equal the viewBox, so the viewport itself changes no coordinates.
  viewport.append_attribute("x") = viewBox.x;
  viewport.append_attribute("y") = viewBox.y;
  viewport.append_attribute("width") = viewBox.width;
  viewport.append_attribute("height") = viewBox.height;
  viewport.append_attribute("viewBox") =
      fmt::format("{} {} {} {}", viewBox.x, viewBox.y, viewBox.width, viewBox.height).c_str();
  // A nested svg clips to its viewport by default, which would cut off ink beyond the sheet's
  // edge.
  viewport.append_attribute("overflow") = "visible";
  viewport.append_move(node);
  return wrapper;
}

std::string TransformInto(const Window& window) {
  // The right-hand part applies first. For a box at x = 10 that is 20 wide and drawn 40 texels
  // wide, x = 15 moves to 5 and scales to 10.
  return fmt::format("scale({} {}) translate({} {})", window.width / window.box.width,
                     window.height / window.box.height, -window.box.x, -window.box.y);
}

// librsvg gives every filter and translucent group a surface the size of the viewport, and cuts
// them to it. Moving each window to the origin lets the viewport be just that window. The move
// sits on a wrapper, where a <use> of the sprite doesn't see it.
std::string Rearrange(const Sheet& sheet, const Rasterizer::Windows& windows) {
  pugi::xml_document document;
  // reset makes a deep copy, so the sheet's own document stays as it was.
  document.reset(sheet.Document());
  pugi::xml_node root = document.document_element();
  for (const char* name : {"viewBox", "width", "height"}) root.remove_attribute(name);
  for (const SpriteSource& sprite : sheet.Sprites()) {
    // Only direct children of the root are searched. That finds each sprite, because ReadSprites
    // accepts no others and the loop has so far moved only the sprites before this one.
    pugi::xml_node wrapper =
        WrapInViewport(root.find_child_by_attribute("g", "id", sprite.id.c_str()), sheet.ViewBox());
    if (const auto window = windows.find(sprite.id); window != windows.end()) {
      wrapper.append_attribute("transform") = TransformInto(window->second).c_str();
    }
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

std::string TakeMessage(GError* error) {
  // The message belongs to the error, so it is copied before the error is freed.
  std::string message = error->message;
  g_error_free(error);
  return message;
}

Texel Unpremultiply(std::uint32_t argb) {
  const std::uint8_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [=](int shift) {
    // Cairo stores colours multiplied by alpha. Half of alpha is added to round: 64 at alpha 128
    // gives (64 * 255 + 64) / 128 = 128. The limit keeps a channel above its alpha from wrapping
    // around in the byte.
    return static_cast<std::uint8_t>(
        std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255U));
  };
  return {channel(16), channel(8), channel(0), alpha};
}

Image ToImage(cairo_surface_t* surface) {
  // Cairo requires a flush before its pixels are read directly, as drawing may still be pending.
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.Height(); ++y) {
    // The stride is in bytes and can exceed the width of a row. Each pixel is a whole number in
    // native byte order, so shifts find the channels on any machine.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Unpremultiply(row[x]);
  }
  return image;
}

}  // namespace

Box Window::ToSheet(Rect rect) const {
  // Undoes TransformInto. Each axis has its own scale, as width and height are whole numbers and
  // needn't keep the box's proportions.
  const double texelWidth = box.width / width;
  const double texelHeight = box.height / height;
  return {box.x + rect.x * texelWidth, box.y + rect.y * texelHeight, rect.width * texelWidth,
          rect.height * texelHeight};
}

Rasterizer::Rasterizer(const Sheet& sheet, Windows windows) : _windows(std::move(windows)) {
  const std::string svg = Rearrange(sheet, _windows);
  GError* error = nullptr;
  _handle.reset(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!_handle) throw std::runtime_error(sheet.File().string() + ": " + TakeMessage(error));
}

Box Rasterizer::RoughBounds(const SpriteSource& sprite) const {
  // The size is arbitrary: percentages refer to the viewport that WrapInViewport put around the
  // sprite.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(_handle.get(), ("#" + sprite.id).c_str(), &viewport, &ink,
                                          nullptr, &error)) {
    throw sprite.Error(TakeMessage(error));
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Image Rasterizer::Draw(const SpriteSource& sprite) const {
  const Window& window = _windows.at(sprite.id);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window.width, window.height),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(window.width),
                               static_cast<double>(window.height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(_handle.get(), context.get(), ("#" + sprite.id).c_str(), &viewport,
                                &error)) {
    throw sprite.Error(TakeMessage(error));
  }
  return ToImage(surface.get());
}

}  // namespace atlas
