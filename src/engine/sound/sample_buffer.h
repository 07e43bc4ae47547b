#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class OggFile;

// An OpenAL buffer. It must outlive the voices that play it.
class SampleBuffer {
 public:
  SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;
  ~SampleBuffer();

  // Decodes up to this many of the file's next frames; false if it has none left.
  bool Fill(OggFile& file, size_t frames);
  // Interleaved stereo.
  void Set(std::span<const int16_t> samples, int sampleRate);
  unsigned Id() const { return _id; }

 private:
  unsigned _id = 0;
};

}  // namespace engine
