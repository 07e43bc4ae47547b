#pragma once

#include <memory>
#include <string>

#include "engine/animation/sequence_track.h"

namespace game {

// Puts a skin on the bound Rig, once each time its clip plays. An unknown skin changes nothing.
class ChangeSkinBehaviour : public engine::ClipBehaviour {
 public:
  std::string skinName;

  void ProcessFrame(const engine::ClipFrame& frame, engine::Object* binding) override;
  void OnBehaviourPause() override { _clipPlayed = false; }

 private:
  bool _clipPlayed = false;
};

class ChangeSkinClip : public engine::SequenceClip {
 public:
  ChangeSkinBehaviour behaviourTemplate;

  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override;
};

// Holds ChangeSkinClips, and is bound to a Rig.
class ChangeSkinTrack : public engine::SequenceTrack {};

}  // namespace game
