/*
 * Plays clips by giving each a behaviour and feeding it the span of time that a frame covers. Play
 * builds a fresh Playback, Animate moves its time on and offers the span to each clip, and Stop
 * pauses those still active.
 */
#include "engine/animation/sequencer.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

struct PlayingClip {
  const SequenceTrack& track;
  const SequenceClip& clip;
  std::unique_ptr<ClipBehaviour> behaviour;
  bool isActive = false;

  // A clip that a long frame has stepped over still gets one frame.
  void Process(float from, float to) {
    // A clip from 1 to 1.05 still runs in a frame from 0.98 to 1.1. The check against the start
    // also admits a clip of no length at 0.
    if (to < clip.start || (from >= clip.End() && from > clip.start)) return;
    isActive = true;
    const float time = std::min(to, clip.End());
    behaviour->ProcessFrame({time - clip.start, WeightAt(time)}, track.binding.Get());
    if (to >= clip.End()) Pause();
  }

  void Pause() {
    if (std::exchange(isActive, false)) behaviour->OnBehaviourPause();
  }

  float WeightAt(float time) const {
    const auto others = std::ranges::count_if(track.Clips(), [&](const auto& other) {
      return other.get() != &clip && other->start < time && time < other->End();
    });
    // One overlapping clip gives 1/2, two give 1/3.
    return 1 / static_cast<float>(1 + others);
  }
};

}  // namespace

struct Sequencer::Playback {
  std::vector<PlayingClip> clips;
  float time = 0;
  float length = 0;
};

void Sequencer::Play() {
  Stop();
  _playback = std::make_shared<Playback>();
  for (const auto& track : _tracks) {
    for (const auto& clip : track->Clips()) {
      _playback->clips.push_back({*track, *clip, clip->CreateBehaviour()});
      _playback->length = std::max(_playback->length, clip->End());
    }
  }
}

void Sequencer::Stop() {
  // Detached first, so a Stop called from within a clip's pause finds nothing left to do.
  const std::shared_ptr<Playback> playback = std::exchange(_playback, nullptr);
  if (!playback) return;
  for (PlayingClip& clip : playback->clips) clip.Pause();
}

void Sequencer::Animate() {
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback) return;
  const float from = std::exchange(playback->time, playback->time + Time::Delta());
  for (PlayingClip& clip : playback->clips) {
    clip.Process(from, playback->time);
    // Differs after a restart as well as after a stop.
    if (_playback != playback) return;
  }
  if (playback->time < playback->length) return;
  playback->time = 0;
  if (!loop) Stop();
}

}  // namespace engine
