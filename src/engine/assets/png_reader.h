#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

struct png_struct_def;
struct png_info_def;

namespace engine {

// Reads a PNG from the top as RGBA bytes, a few rows at a time, so that a large picture is never
// in memory as a whole. Throws FatalError if the file is missing or damaged.
class PngReader {
 public:
  static constexpr int kChannels = 4;

  explicit PngReader(std::filesystem::path file);

  int Width() const;
  int Height() const;

  // Fills `bytes` with the next whole rows.
  void ReadRows(std::span<std::uint8_t> bytes);

 private:
  struct Decoder {
    Decoder();
    Decoder(const Decoder&) = delete;
    ~Decoder();

    png_struct_def* png;
    png_info_def* info;
  };

  std::filesystem::path _path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
  Decoder _decoder;
};

}  // namespace engine
