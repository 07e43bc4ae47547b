#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

using Bytes = std::vector<unsigned char>;

std::string EncodeBase64(std::span<const unsigned char> bytes);
// Skips white space. Throws std::invalid_argument for anything else that isn't padded Base64.
Bytes DecodeBase64(std::string_view text);

}  // namespace toolkit
