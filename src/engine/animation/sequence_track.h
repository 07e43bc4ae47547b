#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

// The three bases from which a kind of track is made for the Sequencer.
namespace engine {

struct ClipFrame {
  // Since the clip's start.
  float seconds = 0;
  // The clip's share in what its track does, which is below 1 where clips overlap.
  float weight = 1;
};

// What a clip does during one play of its sequence.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  // Every frame of the clip, and at least once. `binding` is the track's, and may be null.
  virtual void ProcessFrame(const ClipFrame& frame, Object* binding) = 0;
  // The clip has ended, or the sequence was stopped in it.
  virtual void OnBehaviourPause() {}
};

class SequenceClip {
 public:
  virtual ~SequenceClip() = default;

  float start = 0;
  float duration = 0;

  float End() const { return start + duration; }
  virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;
};

class SequenceTrack {
 public:
  virtual ~SequenceTrack() = default;

  // What its clips act on.
  Ref<Object> binding;

  template <class T>
  T& AddClip(float start, float duration) {
    SequenceClip& clip = *_clips.emplace_back(std::make_unique<T>());
    clip.start = start;
    clip.duration = duration;
    return static_cast<T&>(clip);
  }
  const std::vector<std::unique_ptr<SequenceClip>>& Clips() const { return _clips; }

 private:
  std::vector<std::unique_ptr<SequenceClip>> _clips;
};

}  // namespace engine
