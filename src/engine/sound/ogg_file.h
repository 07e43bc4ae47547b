#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace engine {

// Decodes an Ogg Vorbis file to interleaved stereo; a mono file comes out on both sides.
class OggFile {
 public:
  static constexpr int kChannels = 2;

  // Throws if the file is missing, damaged or empty.
  explicit OggFile(const std::filesystem::path& path);

  int SampleRate() const { return _sampleRate; }
  size_t FrameCount() const { return _frameCount; }

  void Seek(double seconds);
  // Returns how many samples were written: fewer than asked for only at the end of the file.
  size_t Read(std::span<int16_t> samples);

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
  int _sampleRate = 0;
  size_t _frameCount = 0;
};

}  // namespace engine
