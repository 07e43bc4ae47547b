#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/key_track.h"
#include "engine/core/math.h"

// What a rig file holds (see docs/art.md), turned to y up and counter-clockwise degrees.
namespace engine {

struct Sprite;

template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

struct RigBone {
  std::string name;
  std::optional<std::size_t> parent;
  Vec2 at{0};
};

struct RigSlot {
  std::string name;
  std::size_t bone = 0;
  Affine placement;
  std::string show;
  float alpha = 1;
};

// What a skin gives one slot.
struct SlotSprites {
  // Shown under any name but the empty one.
  const Sprite* only = nullptr;
  NameMap<const Sprite*> byName;

  const Sprite* Find(std::string_view show) const;
};

// By the slot's index.
using RigSkin = std::map<std::size_t, SlotSprites>;

struct BoneTracks {
  KeyTrack<Vec2> move;
  KeyTrack<float> rotate;
  KeyTrack<Vec2> scale;
};

struct SlotTracks {
  KeyTrack<std::string> show;
  KeyTrack<float> alpha;
};

struct RigEvent {
  float time = 0;
  std::string name;
};

struct RigAnimation {
  std::string name;
  float length = 0;
  bool loop = false;
  // One for each bone and each slot of the rig.
  std::vector<BoneTracks> bones;
  std::vector<SlotTracks> slots;
  std::vector<RigEvent> events;

  // Its life as a state of an Animator.
  std::string next;
  NameMap<std::string> on;
  std::string speed;
};

struct RigData {
  std::string name;
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;
  NameMap<RigSkin> skins;
  NameMap<RigAnimation> animations;
  std::string start;

  const RigSkin* FindSkin(std::string_view skin) const;
  const RigAnimation* FindAnimation(std::string_view animation) const;
};

// Reads "rigs/<name>.json" once a run. Throws FatalError, naming the file, if anything in it is
// malformed or names what does not exist.
const RigData& LoadRig(std::string_view name);

}  // namespace engine
