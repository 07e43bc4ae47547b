/*
 * Keeps two maps for the length of the run, registered templates and assets already loaded.
 * LoadAsset hands Cached a fetch that finds a sprite or, through TemplateAt, a template, and
 * Cached runs it only on a miss. A template must therefore be added before its first use.
 */
#include "data/asset_address_util.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace data::AssetAddressUtil {
namespace {

// The pointer has lost its type, so the type is kept beside it and compared before LoadAsset casts
// back.
struct LoadedAsset {
  std::type_index type;
  const void* asset;
};

using AssetCache = std::map<std::string, LoadedAsset, std::less<>>;

struct Templates {
  std::map<std::string, std::any, std::less<>> byKey;
};

}  // namespace

void detail::AddTemplate(std::string key, std::any objectTemplate) {
  // The key is copied, not moved, because the message below still needs it.
  if (!engine::RunLocal<Templates>().byKey.emplace(key, std::move(objectTemplate)).second) {
    throw std::invalid_argument(fmt::format("there is a template '{}' already", key));
  }
}

const std::any& detail::TemplateAt(std::string_view key) {
  const auto& templates = engine::RunLocal<Templates>().byKey;
  if (const auto found = templates.find(key); found != templates.end()) return found->second;
  throw std::runtime_error(fmt::format("there is no template '{}'", key));
}

const void* detail::Cached(std::string_view key, const std::type_info& type,
                           const std::function<const void*()>& fetch) {
  AssetCache& cache = engine::RunLocal<AssetCache>();
  if (const auto found = cache.find(key); found != cache.end()) {
    return found->second.type == type ? found->second.asset : nullptr;
  }
  try {
    // A throw from fetch comes before emplace, so a failed load leaves no entry behind.
    return cache.emplace(key, LoadedAsset{type, fetch()}).first->second.asset;
  } catch (const engine::FatalError&) {
    throw;
  } catch (const std::exception& error) {
    engine::log::Error("Path : {}", key);
    engine::log::Error("{}", error.what());
    return nullptr;
  }
}

std::string detail::EvolKey(std::string_view key) {
  constexpr std::string_view kMark = "Evol";
  // A key that holds the mark anywhere comes back unchanged, as does one without a dot.
  if (key.find(kMark) != key.npos) return std::string(key);
  std::string evolved;
  for (const char character : key) {
    if (character == '.') evolved += kMark;
    evolved += character;
  }
  return evolved;
}

void UnloadAsset(const void* asset) {
  std::erase_if(engine::RunLocal<AssetCache>(),
                [asset](const auto& entry) { return entry.second.asset == asset; });
}

std::string ConvertKeyToLower(std::string key) {
  // Slashes come first: where a backslash is no separator, "a.b\c" would lose "b\c" as its
  // extension.
  std::replace(key.begin(), key.end(), '\\', '/');
  key = std::filesystem::path(key).replace_extension().string();
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char character) { return std::tolower(character); });
  if (key.starts_with('/')) key.erase(0, 1);
  return key;
}

}  // namespace data::AssetAddressUtil
