#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas/geometry.h"

namespace atlas {

// Left, top, right and bottom, in pixels.
using Borders = std::array<double, 4>;

// Its sprites are saved whole, each as <atlas>/<id>.png, rather than packed: the window's icon.
inline constexpr std::string_view kLooseAtlas = "Window";

// What a sheet says about one of its sprites (docs/art.md), with the sheet's defaults applied.
struct SpriteSource {
  std::filesystem::path file;
  std::string id;
  std::string atlas;
  double density = 0;
  std::optional<Box> box;
  std::optional<Point> pivot;
  std::optional<Borders> slice;

  std::string Address() const { return atlas + "[" + id + "]"; }
  bool IsLoose() const { return atlas == kLooseAtlas; }
  // An error that names the file and the id.
  std::runtime_error Error(std::string_view problem) const;
};

// One SVG file of sprites.
class Sheet {
 public:
  // Throws on malformed XML, a bad attribute, or a sprite whose id is missing or not unique.
  explicit Sheet(std::filesystem::path file);

  const std::filesystem::path& File() const { return _file; }
  const pugi::xml_document& Document() const { return _document; }
  const Box& ViewBox() const { return _viewBox; }
  const std::vector<SpriteSource>& Sprites() const { return _sprites; }

 private:
  std::filesystem::path _file;
  pugi::xml_document _document;
  Box _viewBox;
  std::vector<SpriteSource> _sprites;
};

}  // namespace atlas
