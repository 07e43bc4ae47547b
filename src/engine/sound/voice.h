#pragma once

#include <memory>
#include <vector>

#include "engine/sound/ogg_file.h"
#include "engine/sound/sample_buffer.h"
#include "engine/sound/stream_decoder.h"

namespace engine {

// One playing of a clip on an OpenAL source, from a whole buffer or streamed from its file.
class Voice {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    bool isPaused = false;
  };

  Voice(const SampleBuffer& whole, double startSeconds);
  Voice(OggFile stream, double startSeconds);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  // The first call starts the sound; a stream needs one at least every second to go on.
  void Update(const Controls& controls);
  // OpenAL ramps a change of gain, so this ends the sound without the click of a stop.
  void FadeOut();

 private:
  Voice();
  int Property(int name) const;
  void Refill(bool loops);

  unsigned _source = 0;
  std::unique_ptr<StreamDecoder> _stream;
  std::vector<SampleBuffer> _ring;
  size_t _nextInRing = 0;
};

}  // namespace engine
