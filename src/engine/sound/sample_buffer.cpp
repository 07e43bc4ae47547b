/*
 * Moves decoded 16-bit stereo into an OpenAL buffer, which needs a current context from creation
 * to deletion.
 */
#include "engine/sound/sample_buffer.h"

#include <AL/al.h>

#include <vector>

#include "engine/sound/ogg_file.h"

namespace engine {

SampleBuffer::SampleBuffer() { alGenBuffers(1, &_id); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &_id); }

bool SampleBuffer::Fill(OggFile& file, size_t frames) {
  std::vector<int16_t> samples(frames * OggFile::kChannels);
  const size_t count = file.Read(samples);
  // The buffer keeps what it held.
  if (count == 0) return false;
  // Near the end of the file a read may fill only part of the vector.
  Set(std::span(samples).first(count), file.SampleRate());
  return true;
}

void SampleBuffer::Set(std::span<const int16_t> samples, int sampleRate) {
  alBufferData(_id, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               sampleRate);
}

}  // namespace engine
