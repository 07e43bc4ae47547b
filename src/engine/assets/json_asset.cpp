/*
 * Parses JSON assets for a reader, puts the path into its errors, and offers helpers for optional
 * members and number pairs.
 */
#include "engine/assets/json_asset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_file.h"
#include "engine/core/errors.h"

namespace engine {

void ReadJsonAsset(const std::string& relativePath, const std::function<void(const Json&)>& read) {
  const std::string text = ReadAsset(relativePath);
  try {
    read(Json::parse(text));
  } catch (const FatalError&) {
    // Left as it is, so that an error about another file met during `read` keeps its own message.
    throw;
  } catch (const std::exception& error) {
    throw FatalError(fmt::format("The asset {} is broken: {}", relativePath, error.what()));
  }
}

const Json& OptionalMember(const Json& object, const char* name) {
  // Static, because a reference to it is returned.
  static const Json kNull;
  const auto member = object.find(name);
  return member == object.end() ? kNull : *member;
}

Vec2 ReadPair(const Json& list, std::size_t first) {
  return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

Vec2 ReadArtPoint(const Json& list, std::size_t first) {
  return ReadPair(list, first) * Vec2{1, -1};
}

}  // namespace engine
