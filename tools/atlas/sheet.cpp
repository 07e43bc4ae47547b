/*
 * Reads an SVG sheet and the sprites marked in it. The constructor gathers defaults from the
 * folder's name and the root element, and ReadSprites starts each sprite from a copy of them
 * before its own attributes replace some. The Read functions report a bad value as
 * std::invalid_argument without knowing where it stands; ReadSprites adds the file and id, or the
 * constructor the file, and passes it on as a std::runtime_error.
 */
#include "atlas/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace atlas {
namespace {

// Applies where neither the sprite nor the root element has a data-density.
constexpr double kDefaultDensity = 1.5;
constexpr std::array<std::string_view, 5> kSpriteAttributes = {
    "data-atlas", "data-box", "data-density", "data-pivot", "data-slice"};

void Require(bool isValid, pugi::xml_attribute attribute, std::string_view expected) {
  if (isValid) return;
  throw std::invalid_argument(
      fmt::format("{}=\"{}\" must be {}", attribute.name(), attribute.value(), expected));
}

template <std::size_t Count>
std::array<double, Count> ReadNumbers(pugi::xml_attribute attribute) {
  std::string text = attribute.value();
  // Commas and blanks may be mixed freely: "1,2 3, 4" holds four numbers.
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) stream >> number;
  char surplus = 0;
  // Too few numbers leave the stream failed, while anything but blanks after the last one lands in
  // `surplus`. With a Count of 2, "3" and "3 4 5" are refused and "3, 4 " passes.
  Require(stream && !(stream >> surplus), attribute, fmt::format("{} number(s)", Count));
  return numbers;
}

std::optional<Box> ReadBox(pugi::xml_attribute attribute) {
  // Only a missing attribute counts as absent. An empty one goes on to ReadNumbers and throws.
  if (!attribute) return std::nullopt;
  const auto [x, y, width, height] = ReadNumbers<4>(attribute);
  Require(width > 0 && height > 0, attribute, "x y w h, with w and h above 0");
  return Box{x, y, width, height};
}

std::optional<Point> ReadPoint(pugi::xml_attribute attribute) {
  if (!attribute) return std::nullopt;
  const auto [x, y] = ReadNumbers<2>(attribute);
  return Point{x, y};
}

std::optional<Borders> ReadBorders(pugi::xml_attribute attribute) {
  if (!attribute) return std::nullopt;
  const Borders borders = ReadNumbers<4>(attribute);
  Require(std::ranges::min(borders) >= 0, attribute, "l t r b, none below 0");
  return borders;
}

double ReadDensity(pugi::xml_attribute attribute, double fallback) {
  if (!attribute) return fallback;
  const auto [density] = ReadNumbers<1>(attribute);
  Require(density > 0, attribute, "above 0");
  return density;
}

Box ReadViewBox(pugi::xml_node root) {
  // as_double gives 0 for a missing attribute, so a sheet with neither a viewBox nor a size ends
  // in the exception below. It stops at a unit: "200px" counts as 200.
  const Box size{0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
  const Box viewBox = ReadBox(root.attribute("viewBox")).value_or(size);
  if (viewBox.width <= 0 || viewBox.height <= 0) throw std::invalid_argument("needs a viewBox");
  return viewBox;
}

// A misspelt attribute would otherwise fall back to its default unnoticed.
void RejectUnknownAttributes(pugi::xml_node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name.starts_with("data-") && std::ranges::count(kSpriteAttributes, name) == 0) {
      throw std::invalid_argument(fmt::format("{} is not an attribute of sprites", name));
    }
  }
}

// `sprite` comes holding the sheet's defaults.
void ReadAttributes(pugi::xml_node node, SpriteSource& sprite) {
  RejectUnknownAttributes(node);
  if (const pugi::xml_attribute atlas = node.attribute("data-atlas")) {
    sprite.atlas = atlas.value();
    Require(!sprite.atlas.empty(), atlas, "a name");
    // The inherited pivot was meant for the sheet's default atlas. This has to come before
    // data-pivot is read, or it would wipe the sprite's own.
    sprite.pivot.reset();
  }
  if (const auto pivot = ReadPoint(node.attribute("data-pivot"))) sprite.pivot = pivot;
  sprite.density = ReadDensity(node.attribute("data-density"), sprite.density);
  sprite.box = ReadBox(node.attribute("data-box"));
  sprite.slice = ReadBorders(node.attribute("data-slice"));
  // Checked last, once both the atlas and the box are settled.
  if (sprite.IsLoose() && !sprite.box) {
    throw std::invalid_argument(fmt::format("a sprite of {} needs a data-box", kLooseAtlas));
  }
}

std::multiset<std::string> AllIds(pugi::xml_node root) {
  std::multiset<std::string> ids;
  // Takes in the ids of all elements, not just sprites, because the rasterizer looks sprites up by
  // id and a clash with any shape would make that ambiguous.
  for (const pugi::xpath_node& id : root.select_nodes("//@id")) ids.insert(id.attribute().value());
  return ids;
}

std::vector<SpriteSource> ReadSprites(pugi::xml_node root, const SpriteSource& defaults) {
  const std::multiset<std::string> ids = AllIds(root);
  std::vector<SpriteSource> sprites;
  // The added blanks match whole words in the class list: "big sprite" counts, "sprites" doesn't.
  // The path is relative, so only direct children of the root are found.
  for (const pugi::xpath_node& match :
       root.select_nodes("g[contains(concat(' ', @class, ' '), ' sprite ')]")) {
    // The reference holds until the next emplace_back, which may move the elements; it isn't used
    // beyond this round.
    SpriteSource& sprite = sprites.emplace_back(defaults);
    // Set before the other attributes are read, since Error puts the id in its message.
    sprite.id = match.node().attribute("id").value();
    if (sprite.id.empty()) throw std::invalid_argument("holds a sprite without an id");
    if (ids.count(sprite.id) > 1) throw sprite.Error("another element has the same id");
    try {
      ReadAttributes(match.node(), sprite);
    } catch (const std::invalid_argument& error) {
      // This is a runtime_error, which the constructor's handler for invalid_argument lets pass,
      // so the file isn't named twice.
      throw sprite.Error(error.what());
    }
  }
  return sprites;
}

}  // namespace

std::runtime_error SpriteSource::Error(std::string_view problem) const {
  return std::runtime_error(fmt::format("{}: #{}: {}", file.string(), id, problem));
}

Sheet::Sheet(std::filesystem::path file) : _file(std::move(file)) {
  if (const pugi::xml_parse_result result = _document.load_file(_file.c_str()); !result) {
    throw std::runtime_error(
        fmt::format("{}: byte {}: {}", _file.string(), result.offset, result.description()));
  }
  const pugi::xml_node root = _document.document_element();
  try {
    SpriteSource defaults;
    defaults.file = _file;
    // For art/Hats/red.svg this is "Hats".
    defaults.atlas = _file.parent_path().filename().string();
    defaults.density = ReadDensity(root.attribute("data-density"), kDefaultDensity);
    defaults.pivot = ReadPoint(root.attribute("data-pivot"));
    _viewBox = ReadViewBox(root);
    _sprites = ReadSprites(root, defaults);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}: <svg>: {}", _file.string(), error.what()));
  }
}

}  // namespace atlas
