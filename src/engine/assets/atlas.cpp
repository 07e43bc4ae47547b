/*
 * Builds a table of sprites from the atlas index and finds them by address. ReadSprite converts
 * each entry to y up, and one malformed entry fails the whole atlas. An unknown address gives null
 * from FindSprite and an exception from LoadSprite.
 */
#include "engine/assets/atlas.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_file.h"
#include "engine/core/run.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "atlas.json";

using Pair = std::array<float, 2>;
using Quartet = std::array<float, 4>;

// The index measures from the top left, with y down.
Sprite ReadSprite(const std::string& address, const nlohmann::json& entry) {
  const auto [width, height] = entry.at("size").get<Pair>();
  const auto [pivotX, pivotY] = entry.at("pivot").get<Pair>();
  const auto [inkLeft, inkTop, inkWidth, inkHeight] = entry.at("ink").get<Quartet>();
  const auto [column, row, columns, rows] = entry.at("texels").get<Quartet>();
  // At a height of 100, a pivot 30 from the top becomes 70, and ink that starts at 10 and is 20
  // high spans 70 to 90. Texels keep y down, but their corners are swapped to put the bottom row
  // first.
  Sprite sprite{
      .size = {width, height},
      .pivot = {pivotX, height - pivotY},
      .ink = {{inkLeft, height - inkTop - inkHeight}, {inkLeft + inkWidth, height - inkTop}},
      .texels = {{column, row + rows}, {column + columns, row}},
      .isOpaque = entry.contains("opaque"),
      .address = address,
  };
  if (entry.contains("slice")) {
    const auto [left, top, right, bottom] = entry.at("slice").get<Quartet>();
    sprite.borders = Borders{left, top, right, bottom};
  }
  if (entry.contains("hull")) {
    std::size_t index = 0;
    // The hull's own size decides how many points are read. A shorter list makes `at` throw; extra
    // points are ignored.
    for (Vec2& point : sprite.hull.emplace()) {
      const auto [x, y] = entry.at("hull").at(index++).get<Pair>();
      point = {x, height - y};
    }
  }
  return sprite;
}

struct Atlas {
  Atlas() {
    try {
      const nlohmann::json index = nlohmann::json::parse(ReadAsset(kIndexFile));
      for (const auto& entry : index.at("sprites").items()) {
        sprites.emplace(entry.key(), ReadSprite(entry.key(), entry.value()));
      }
    } catch (const nlohmann::json::exception&) {
      ThrowBadAsset(AssetPath(kIndexFile));
    }
  }

  // Filled just once, in the constructor, so the pointers that FindSprite hands out stay valid as
  // long as the Atlas does.
  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

const Sprite& LoadSprite(std::string_view address) {
  if (const Sprite* sprite = FindSprite(address)) return *sprite;
  throw std::runtime_error(fmt::format("there is no sprite '{}'", address));
}

const Sprite* FindSprite(std::string_view address) {
  const auto& sprites = RunLocal<Atlas>().sprites;
  const auto found = sprites.find(address);
  return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace engine
