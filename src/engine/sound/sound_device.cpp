/*
 * Moves the sources on by the frame's time and, with a loopback card, mixes the same stretch into
 * a recording.
 */
#include "engine/sound/sound_device.h"

#include <span>
#include <utility>

#include "engine/sound/audio_source.h"
#include "engine/sound/sound_card.h"

namespace engine {

SoundDevice::SoundDevice(SoundOutput output) : _output(output) {
  if (output == SoundOutput::Speakers) _card = SoundCard::OpenSpeakers();
  if (output == SoundOutput::Loopback) _card = SoundCard::OpenLoopback(kLoopbackRate);
  // From here on, an output other than None means that there is a card.
  if (!_card) _output = SoundOutput::None;
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Update(float realSeconds) {
  if (_isPaused) return;
  if (_card) {
    for (AudioSource* source : _sources) source->UpdateVoice();
    if (_output == SoundOutput::Loopback) Record(realSeconds);
    _card->Update(realSeconds);
  }
  for (AudioSource* source : _sources) source->Advance(realSeconds);
}

void SoundDevice::SetPaused(bool isPaused) {
  _isPaused = isPaused;
  // A loopback card needs no call, since Update mixes nothing while paused.
  if (_output == SoundOutput::Speakers) _card->SetPaused(isPaused);
}

std::vector<float> SoundDevice::TakeSamples() { return std::exchange(_recording, {}); }

void SoundDevice::Record(float seconds) {
  // The fraction carries over: two updates of 0.125 seconds are 5512.5 frames each and render
  // 5512, then 5513.
  _framesDue += static_cast<double>(seconds) * kLoopbackRate;
  const auto frames = static_cast<size_t>(_framesDue);
  _framesDue -= static_cast<double>(frames);

  const size_t start = _recording.size();
  _recording.resize(start + frames * OggFile::kChannels);
  _card->Render(std::span(_recording).subspan(start));
}

}  // namespace engine
