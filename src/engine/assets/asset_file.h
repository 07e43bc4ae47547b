#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where a shipped file, such as "rigs/tomb.json", lies in this run.
std::filesystem::path AssetPath(const std::filesystem::path& relativePath);

// The whole of a shipped file. Throws a FatalError that names it.
std::string ReadAsset(const std::filesystem::path& relativePath);

// Throws that same error, for a file that is there but of no use.
[[noreturn]] void ThrowBadAsset(const std::filesystem::path& file);

}  // namespace engine
