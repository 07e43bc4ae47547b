/*
 * Arranges the sprites on one texture and writes it as a picture with a JSON index. The
 * constructor rejects shared addresses, packs the images and checks the height, so a Page that
 * exists is ready for Save. _places runs parallel to _sprites, entry i belonging to sprite i, so
 * neither may be reordered or resized alone.
 */
#include "atlas/page.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "atlas/hull.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace atlas {
namespace {

// On every side of every sprite.
constexpr int kGutter = 2;
// Packing goes on past the limit, so that the error can say by how much it is missed.
constexpr int kPackingHeight = 16 * Page::kMaxHeight;

void RejectDuplicates(const std::vector<Sprite>& sprites) {
  std::map<std::string, std::filesystem::path> files;
  for (const Sprite& sprite : sprites) {
    // emplace leaves an existing entry alone, so on a clash `first` still leads to the file of the
    // earlier sprite and the error can name both.
    const auto [first, isNew] = files.emplace(sprite.source.Address(), sprite.source.file);
    if (!isNew) {
      throw sprite.source.Error(
          fmt::format("{} is also in {}", first->first, first->second.string()));
    }
  }
}

std::vector<Rect> Pack(const std::vector<Sprite>& sprites) {
  std::vector<stbrp_rect> cells(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // The cell includes the gutter on both sides: an image 10 texels wide takes 14, and its place
    // starts 2 texels into the cell.
    cells[i].w = sprites[i].image.Width() + 2 * kGutter;
    cells[i].h = sprites[i].image.Height() + 2 * kGutter;
  }
  stbrp_context context;
  // One node per column lets stb_rect_pack work with exact widths; with fewer it rounds them up.
  // The context points into this vector, which must therefore outlive the packing.
  std::vector<stbrp_node> nodes(Page::kWidth);
  stbrp_init_target(&context, Page::kWidth, kPackingHeight, nodes.data(), Page::kWidth);
  stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

  std::vector<Rect> places;
  // stb_rect_pack restores the input order when it is done, so cells[i] still belongs to
  // sprites[i].
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!cells[i].was_packed) throw sprites[i].source.Error("doesn't fit on the page");
    places.push_back({cells[i].x + kGutter, cells[i].y + kGutter, sprites[i].image.Width(),
                      sprites[i].image.Height()});
  }
  return places;
}

// To a thousandth of a pixel, which keeps the index readable.
nlohmann::json Pixels(std::initializer_list<double> lengths) {
  nlohmann::json array = nlohmann::json::array();
  for (const double length : lengths) array.push_back(std::llround(length * 1000) / 1000.0);
  return array;
}

nlohmann::json Describe(const Sprite& sprite, Rect place) {
  // These names bind by position and must follow the order of Sprite's members.
  const auto& [source, image, frame, ink] = sprite;
  // Without a pivot the centre of the frame serves. Lengths are then written from the frame's
  // corner: a frame at x = 100 and 40 wide has its centre at 120, stored as 20.
  const Point pivot =
      source.pivot.value_or(Point{frame.x + frame.width / 2, frame.y + frame.height / 2});
  nlohmann::json entry = {
      {"texels", {place.x, place.y, place.width, place.height}},
      {"size", Pixels({frame.width, frame.height})},
      {"ink", Pixels({ink.x - frame.x, ink.y - frame.y, ink.width, ink.height})},
      {"pivot", Pixels({pivot.x - frame.x, pivot.y - frame.y})},
  };
  if (source.slice) entry["slice"] = *source.slice;
  if (image.IsOpaque()) entry["opaque"] = true;
  if (const std::optional<Hull> hull = FindHull(sprite)) {
    for (const Point point : *hull) {
      // The first push_back turns the new, null entry into an array.
      entry["hull"].push_back(Pixels({point.x - frame.x, point.y - frame.y}));
    }
  }
  return entry;
}

}  // namespace

Page::Page(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {
  RejectDuplicates(_sprites);
  _places = Pack(_sprites);
  // Starts from 1, so even a page without sprites has a row to write. The last gutter counts as
  // well, since Paste writes into it.
  for (const Rect& place : _places) _height = std::max(_height, place.y + place.height + kGutter);
  if (_height > kMaxHeight) {
    throw std::runtime_error(
        fmt::format("the sprites need {} rows, but the page has {} above its glyph cache: lower "
                    "the data-density of large, soft pictures",
                    _height, kMaxHeight));
  }
}

void Page::Save(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  SavePicture(folder / "atlas.png");
  SaveIndex(folder / "atlas.json");
}

void Page::SavePicture(const std::filesystem::path& file) const {
  Image picture(kWidth, _height);
  for (std::size_t i = 0; i < _sprites.size(); ++i) {
    picture.Paste(_sprites[i].image, _places[i].x, _places[i].y, kGutter);
  }
  picture.SavePng(file);
}

void Page::SaveIndex(const std::filesystem::path& file) const {
  nlohmann::json entries = nlohmann::json::object();
  for (std::size_t i = 0; i < _sprites.size(); ++i) {
    entries[_sprites[i].source.Address()] = Describe(_sprites[i], _places[i]);
  }
  std::ofstream stream(file);
  // endl flushes, so a failed write shows in the stream before the check below.
  stream << nlohmann::json{{"sprites", entries}} << std::endl;
  if (!stream) throw std::runtime_error(file.string() + ": can't be written");
}

}  // namespace atlas
