#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/sound_device.h"
#include "support/engine_test.h"

namespace test {

// A run whose sound is mixed into memory, with the means to tell what a recording holds.
class LoopbackTest : public EngineTest {
 protected:
  // Interleaved stereo.
  using Samples = std::vector<float>;

  LoopbackTest() {
    host.device.soundOutput = engine::SoundOutput::Loopback;
    StartRun();
  }

  Samples Record(float seconds) {
    app->Sound().TakeSamples();
    Seconds(seconds);
    return app->Sound().TakeSamples();
  }

  // That many samples of a clip's file from a moment on, going round at its end.
  static Samples Excerpt(const engine::AudioClip& clip, double startSeconds, size_t count) {
    engine::OggFile file(clip.Path());
    file.Seek(startSeconds);
    std::vector<int16_t> decoded(count);
    for (size_t done = 0; done < count; file.Seek(0))
      done += file.Read(std::span(decoded).subspan(done));
    Samples samples;
    for (const int16_t sample : decoded) samples.push_back(sample / 32768.0f);
    return samples;
  }

  // How loud the clip, from that moment on, is in the recording: 1 as in its file, 0 if absent.
  static double GainOf(const Samples& heard, const engine::AudioClip& clip,
                       double startSeconds = 0) {
    const Samples original = Excerpt(clip, startSeconds, heard.size());
    const auto dot = [&](const Samples& other) {
      return std::inner_product(original.begin(), original.end(), other.begin(), 0.0);
    };
    return dot(heard) / dot(original);
  }

  static float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // A change of gain is ramped over a frame, so silence is judged after one.
  bool FallsSilent() {
    Frames();
    return Peak(Record(0.1f)) < 0.0001f;
  }
};

}  // namespace test
