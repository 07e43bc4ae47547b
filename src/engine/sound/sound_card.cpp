/*
 * Opens OpenAL devices for speakers or for recording and supplies the voices that play on them. A
 * long clip gets a voice with its own open file, while short clips share buffers that stay until
 * the card closes. Released voices are held until their time runs out.
 */
#include "engine/sound/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace {

// A clip of exactly this length is still decoded whole.
constexpr float kLongestDecodedSeconds = 10;
constexpr float kReleaseSeconds = 0.5f;

// On a machine without sound, the drivers fill stderr with lines that would bury the game's own,
// and there is no way to ask them all to be quiet.
class HushedStderr {
 public:
  // _real is initialised before this body runs, so it still refers to the true stderr.
  HushedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  HushedStderr(const HushedStderr&) = delete;
  ~HushedStderr() {
    dup2(_real, STDERR_FILENO);
    close(_real);
  }

 private:
  int _real = dup(STDERR_FILENO);
};

std::unique_ptr<SoundCard> Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    // No card will own the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
  }
  // OpenAL calls act on the current context, so it is set before any buffer is made.
  alcMakeContextCurrent(context);
  return std::make_unique<SoundCard>(*device, *context);
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::OpenSpeakers() {
  const HushedStderr hushed;
  return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback(int sampleRate) {
  // Without the limiter, so that a recording shows any clipping in the mix.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,  //
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,  //
                               ALC_FREQUENCY,
                               sampleRate,  //
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,  //
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundCard::SoundCard(ALCdevice& device, ALCcontext& context) : _device(device), _context(context) {}

SoundCard::~SoundCard() {
  // Voices must go before the buffers they play, and buffers are deleted while the context is
  // still current.
  _released.clear();
  _decoded.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(&_context);
  alcCloseDevice(&_device);
}

std::unique_ptr<Voice> SoundCard::NewVoice(const AudioClip& clip, double startSeconds) {
  if (clip.Length() > kLongestDecodedSeconds)
    return std::make_unique<Voice>(OggFile(clip.Path()), startSeconds);
  if (!_decoded.contains(clip.Path())) {
    OggFile file(clip.Path());
    // Map entries do not move, so voices can go on using a buffer while others are added.
    _decoded[clip.Path()].Fill(file, file.FrameCount());
  }
  return std::make_unique<Voice>(_decoded.at(clip.Path()), startSeconds);
}

void SoundCard::Release(std::unique_ptr<Voice> voice) {
  _released.push_back({std::move(voice), kReleaseSeconds});
}

void SoundCard::Update(float realSeconds) {
  // Erased before the countdown, so even a voice released ahead of one very long frame lasts until
  // the next update.
  std::erase_if(_released, [](const ReleasedVoice& released) { return released.secondsLeft <= 0; });
  for (ReleasedVoice& released : _released) released.secondsLeft -= realSeconds;
}

void SoundCard::SetPaused(bool isPaused) {
  if (isPaused) {
    alcDevicePauseSOFT(&_device);
  } else {
    alcDeviceResumeSOFT(&_device);
  }
}

void SoundCard::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(&_device, samples.data(),
                       static_cast<ALCsizei>(samples.size() / OggFile::kChannels));
}

}  // namespace engine
