#pragma once

#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace data::AssetAddressUtil {

// The sprite at an address such as "IconAtlas[icon_fish]"; it lasts as long as the run. An unknown
// address is logged and gives null, which draws nothing.
const engine::Sprite* Load(std::string_view key);

// "/Art\Cats.svg" becomes "art/cats": lower case, forward slashes, no extension.
std::string ConvertKeyToLower(std::string key);

}  // namespace data::AssetAddressUtil
