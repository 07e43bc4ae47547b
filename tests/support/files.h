/*
 * Reads and writes whole files as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace test {

// A file that can't be opened reads as empty.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Creates missing parent folders and replaces earlier content.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
