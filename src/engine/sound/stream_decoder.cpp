/*
 * Decodes a file on a thread of its own into a short queue of blocks. Peek waits for the first
 * block and Pop makes room for another. The file repeats without end, with an empty block wherever
 * it ran out.
 */
#include "engine/sound/stream_decoder.h"

#include <utility>

namespace engine {

StreamDecoder::StreamDecoder(OggFile file, double startSeconds, size_t framesPerBlock,
                             size_t blocksAhead)
    : _sampleRate(file.SampleRate()),
      _samplesPerBlock(framesPerBlock * OggFile::kChannels),
      _blocksAhead(blocksAhead) {
  file.Seek(startSeconds);
  _thread = std::thread([this, file = std::move(file)]() mutable { Decode(std::move(file)); });
}

StreamDecoder::~StreamDecoder() {
  {
    // Under the lock, so that the waiting thread cannot miss the change.
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

const StreamDecoder::Block& StreamDecoder::Peek() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_blocks.empty(); });
  // Adding to a deque leaves references intact, so this one holds until Pop.
  return _blocks.front();
}

void StreamDecoder::Pop() {
  {
    const std::lock_guard lock(_mutex);
    _blocks.pop_front();
  }
  _changed.notify_all();
}

void StreamDecoder::Decode(OggFile file) {
  for (;;) {
    // Decoded outside the lock, so that Peek and Pop are not held up.
    Block block(_samplesPerBlock);
    block.resize(file.Read(block));
    if (block.empty()) file.Seek(0);
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isStopping || _blocks.size() < _blocksAhead; });
    if (_isStopping) return;
    _blocks.push_back(std::move(block));
    lock.unlock();
    _changed.notify_all();
  }
}

}  // namespace engine
