/*
 * Finds the asset folder from SDL's base path, or from the working directory when SDL gives none.
 */
#include "engine/host/host.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::filesystem::path ShippedAssetFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  return std::filesystem::path(base ? base.get() : ".") / "assets";
}

}  // namespace engine
