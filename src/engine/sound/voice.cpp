#include "engine/sound/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

namespace engine {
namespace {

// About a second and a half in all, which carries the music over a slow frame.
constexpr int kRingSize = 8;
constexpr size_t kFramesPerBuffer = 8192;

// OpenAL would hold a source at 1, and a mixer group may raise it by 20 dB.
constexpr float kMaxGain = 10;

}  // namespace

Voice::Voice() {
  alGenSources(1, &_source);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(_source, AL_MAX_GAIN, kMaxGain);
}

Voice::Voice(const SampleBuffer& whole, double startSeconds) : Voice() {
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole.Id()));
  alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
}

Voice::Voice(OggFile stream, double startSeconds) : Voice() {
  _ring = std::vector<SampleBuffer>(kRingSize);
  _stream =
      std::make_unique<StreamDecoder>(std::move(stream), startSeconds, kFramesPerBuffer, kRingSize);
}

Voice::~Voice() { alDeleteSources(1, &_source); }

void Voice::Update(const Controls& controls) {
  alSourcef(_source, AL_GAIN, controls.gain);
  alSourcef(_source, AL_PITCH, controls.pitch);
  alSourcei(_source, AL_LOOPING, controls.loops && !_stream);

  // Read before the refill: a stream that runs dry in between would replay its spent buffers.
  const int state = Property(AL_SOURCE_STATE);
  if (_stream) Refill(controls.loops);
  const bool ranDry = _stream && state == AL_STOPPED;

  if (controls.isPaused) {
    alSourcePause(_source);
  } else if (state == AL_INITIAL || state == AL_PAUSED || ranDry) {
    alSourcePlay(_source);
  }
}

void Voice::FadeOut() { alSourcef(_source, AL_GAIN, 0); }

int Voice::Property(int name) const {
  ALint value = 0;
  alGetSourcei(_source, name, &value);
  return value;
}

void Voice::Refill(bool loops) {
  for (int spent = Property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
    ALuint id = 0;
    alSourceUnqueueBuffers(_source, 1, &id);
  }
  for (int queued = Property(AL_BUFFERS_QUEUED); queued < kRingSize; ++queued) {
    if (_stream->Peek().empty()) {
      if (!loops) return;
      _stream->Pop();
    }
    SampleBuffer& buffer = _ring[_nextInRing];
    buffer.Set(_stream->Peek(), _stream->SampleRate());
    _stream->Pop();
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(_source, 1, &id);
    _nextInRing = (_nextInRing + 1) % kRingSize;
  }
}

}  // namespace engine
