#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/sound/ogg_file.h"

namespace engine {

// Decodes a stream on a thread of its own, a few buffers ahead of its voice, so that a frame
// never stops to decode music. After the file's end it goes on from its start, and leaves it to
// the voice whether to follow it round.
class StreamDecoder {
 public:
  // An empty block marks the end of the file.
  using Block = std::vector<int16_t>;

  StreamDecoder(OggFile file, double startSeconds, size_t framesPerBlock, size_t blocksAhead);
  StreamDecoder(const StreamDecoder&) = delete;
  StreamDecoder& operator=(const StreamDecoder&) = delete;
  ~StreamDecoder();

  int SampleRate() const { return _sampleRate; }
  // Waits for the next block, if it is not decoded yet.
  const Block& Peek();
  void Pop();

 private:
  void Decode(OggFile file);

  const int _sampleRate;
  const size_t _samplesPerBlock;
  const size_t _blocksAhead;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Block> _blocks;
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace engine
