#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/run.h"

// What the readers of rigs and effects share.
namespace engine {

using Json = nlohmann::json;

// Hands the parsed file to `read`. Whatever goes wrong in either is a FatalError naming the file.
void ReadJsonAsset(const std::string& relativePath, const std::function<void(const Json&)>& read);

// The T that `read` makes of "<folder>/<name>.json", kept for the rest of the run.
template <class T, class Read>
const T& LoadJsonAsset(std::string_view folder, std::string_view name, Read read) {
  auto& loaded = RunLocal<std::map<std::string, T, std::less<>>>();
  auto found = loaded.find(name);
  if (found == loaded.end()) {
    ReadJsonAsset(std::string(folder) + '/' + std::string(name) + ".json",
                  [&](const Json& json) { found = loaded.emplace(name, read(json)).first; });
  }
  return found->second;
}

// The member, or else a null, which has no elements to go through.
const Json& OptionalMember(const Json& object, const char* name);

// The two numbers from `first` on.
Vec2 ReadPair(const Json& list, std::size_t first = 0);
// The same for a point of the art, whose y points down.
Vec2 ReadArtPoint(const Json& list, std::size_t first = 0);

}  // namespace engine
