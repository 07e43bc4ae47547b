/*
 * Wraps stb_vorbis so that callers read in samples, two to a frame, and seek in seconds.
 */
#include "engine/sound/ogg_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <stdexcept>

namespace engine {

OggFile::OggFile(const std::filesystem::path& path)
    : _decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
  if (_decoder) {
    _sampleRate = static_cast<int>(stb_vorbis_get_info(_decoder.get()).sample_rate);
    _frameCount = stb_vorbis_stream_length_in_samples(_decoder.get());
  }
  // The count stays 0 if the file did not open, so this one test covers that too.
  if (_frameCount == 0) throw std::runtime_error("Cannot read the sound " + path.string());
}

void OggFile::Seek(double seconds) {
  stb_vorbis_seek(_decoder.get(), static_cast<unsigned>(seconds * _sampleRate));
}

size_t OggFile::Read(std::span<int16_t> samples) {
  const int frames = stb_vorbis_get_samples_short_interleaved(
      _decoder.get(), kChannels, samples.data(), static_cast<int>(samples.size()));
  // The decoder counts frames: 512 of them are 1024 samples.
  return static_cast<size_t>(frames) * kChannels;
}

}  // namespace engine
