#pragma once

#include <memory>
#include <vector>

#include "engine/animation/sequence_track.h"
#include "engine/scene/component.h"

namespace engine {

// Plays tracks of clips along one timeline, which ends with its last clip. Hiding it stops it.
class Sequencer : public Component {
 public:
  bool loop = false;

  template <class T>
  T& AddTrack() {
    return static_cast<T&>(*_tracks.emplace_back(std::make_unique<T>()));
  }

  // From the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playback != nullptr; }

 protected:
  void Animate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playback;

  std::vector<std::unique_ptr<SequenceTrack>> _tracks;
  // Shared with the frame in progress, in which a clip may stop or restart the sequence.
  std::shared_ptr<Playback> _playback;
};

}  // namespace engine
