/*
 * Finds and reads the game's shipped files under the asset folder of the current App's device, so
 * an App must exist before either is asked for.
 */
#include "engine/assets/asset_file.h"

#include <fstream>
#include <sstream>

#include "engine/app.h"
#include "engine/core/errors.h"

namespace engine {

std::filesystem::path AssetPath(const std::filesystem::path& relativePath) {
  return App::Current().GetDevice().assetFolder / relativePath;
}

std::string ReadAsset(const std::filesystem::path& relativePath) {
  const std::filesystem::path path = AssetPath(relativePath);
  // Binary mode keeps the bytes unchanged on platforms that would translate line ends.
  const std::ifstream file(path, std::ios::binary);
  if (!file) ThrowBadAsset(path);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void ThrowBadAsset(const std::filesystem::path& file) {
  throw FatalError(fmt::format("A file of the game is missing or damaged: {}", file.string()));
}

}  // namespace engine
