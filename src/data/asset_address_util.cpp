#include "data/asset_address_util.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/assets/atlas.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace data::AssetAddressUtil {

const engine::Sprite* Load(std::string_view key) {
  try {
    return &engine::LoadSprite(key);
  } catch (const engine::FatalError&) {
    throw;
  } catch (const std::exception& error) {
    engine::log::Error("Path : {}", key);
    engine::log::Error("{}", error.what());
    return nullptr;
  }
}

std::string ConvertKeyToLower(std::string key) {
  std::replace(key.begin(), key.end(), '\\', '/');
  key = std::filesystem::path(key).replace_extension().string();
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char character) { return std::tolower(character); });
  if (key.starts_with('/')) key.erase(0, 1);
  return key;
}

}  // namespace data::AssetAddressUtil
