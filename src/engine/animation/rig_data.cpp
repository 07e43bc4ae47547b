/*
 * Turns a rig's JSON into a RigData whose bones, slots and skins refer to one another by index and
 * to sprites by pointer. ReadRig takes bones, slots, skins and then animations, because each step
 * looks names up in the lists filled before it. Animations may name one another in any order, so
 * CheckStates tests those names after the last is read. An unknown name or a misplaced key throws,
 * and ReadJsonAsset turns that into a FatalError naming the file.
 */
#include "engine/animation/rig_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/atlas.h"
#include "engine/assets/json_asset.h"

namespace engine {
namespace {

template <class T>
const T* FindIn(const NameMap<T>& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

std::runtime_error Unknown(std::string_view kind, std::string_view name) {
  return std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view kind,
                    const std::string& name) {
  // If two entries share a name, the first is found and the later one cannot be reached by name.
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw Unknown(kind, name);
  return static_cast<std::size_t>(found - list.begin());
}

RigBone ReadBone(const Json& json, const RigData& rig) {
  RigBone bone{.name = json.at("name"), .parent = {}};
  // The bone being read is not in the list yet, so naming itself or a later bone throws. A
  // parent's index is therefore always lower than its child's, which rules out cycles and lets one
  // forward pass meet parents first.
  if (json.contains("parent")) bone.parent = IndexOf(rig.bones, "earlier bone", json["parent"]);
  if (json.contains("at")) bone.at = ReadArtPoint(json["at"]);
  return bone;
}

RigSlot ReadSlot(const Json& json, const RigData& rig) {
  const Vec2 at = json.contains("at") ? ReadArtPoint(json["at"]) : Vec2{0};
  const Vec2 scale = json.contains("scale") ? ReadPair(json["scale"]) : Vec2{1};
  // Without a `show` of its own, the slot begins by showing its own name.
  return {.name = json.at("name"),
          .bone = IndexOf(rig.bones, "bone", json.at("bone")),
          .placement = Affine::From(at, 0, scale),
          .show = json.value("show", json.at("name").get<std::string>()),
          .alpha = json.value("alpha", 1.0f)};
}

const Sprite* ReadSprite(const std::string& address) {
  // Null here is a choice, not a failure: the skin deliberately shows nothing.
  return address.empty() ? nullptr : &LoadSprite(address);
}

RigSkin ReadSkin(const Json& json, const RigData& rig) {
  RigSkin skin;
  for (const auto& [slot, given] : json.items()) {
    // Creates the entry, so a skin holds just the slots it mentions. An object fills `byName`; a
    // plain address fills `only`.
    SlotSprites& sprites = skin[IndexOf(rig.slots, "slot", slot)];
    if (given.is_object()) {
      for (const auto& [show, address] : given.items()) sprites.byName[show] = ReadSprite(address);
    } else {
      sprites.only = ReadSprite(given);
    }
  }
  return skin;
}

Ease ReadEase(const std::string& name) {
  if (const std::optional<Ease> ease = ParseEase(name)) return *ease;
  throw Unknown("ease", name);
}

// A key is its time, the value's one or two entries, and perhaps an ease.
template <class T, class ReadValue>
void ReadTrack(KeyTrack<T>& track, const Json& keys, ReadValue readValue) {
  // Time is entry 0 and the value starts at 1, so the ease follows at 2 for a single value, as in
  // [0.5, 30, ease], and at 3 for a Vec2, as in [0.5, 4, 8, ease].
  constexpr std::size_t kEaseIndex = std::is_same_v<T, Vec2> ? 3 : 2;
  for (const Json& json : keys) {
    typename KeyTrack<T>::Key key{.time = json.at(0), .value = readValue(json)};
    if (json.size() > kEaseIndex) key.ease = ReadEase(json[kEaseIndex]);
    // Equal times pass: 0.2 after 0.2 is kept, while 0.1 after 0.2 throws.
    if (!track.keys.empty() && key.time < track.keys.back().time) {
      throw std::runtime_error(fmt::format("the key {} is out of order", json.dump()));
    }
    track.keys.push_back(std::move(key));
  }
}

BoneTracks ReadBoneTracks(const Json& json) {
  BoneTracks tracks;
  ReadTrack(tracks.move, OptionalMember(json, "move"),
            [](const Json& key) { return ReadArtPoint(key, 1); });
  // The file's angles run the other way, so 30 is stored as -30. Moves have their y flipped for
  // the same reason; scales are factors and stay as they are.
  ReadTrack(tracks.rotate, OptionalMember(json, "rotate"),
            [](const Json& key) { return -key.at(1).get<float>(); });
  ReadTrack(tracks.scale, OptionalMember(json, "scale"),
            [](const Json& key) { return ReadPair(key, 1); });
  return tracks;
}

SlotTracks ReadSlotTracks(const Json& json) {
  SlotTracks tracks;
  ReadTrack(tracks.show, OptionalMember(json, "show"),
            [](const Json& key) { return key.at(1).get<std::string>(); });
  ReadTrack(tracks.alpha, OptionalMember(json, "alpha"),
            [](const Json& key) { return key.at(1).get<float>(); });
  return tracks;
}

RigAnimation ReadAnimation(const std::string& name, const Json& json, const RigData& rig) {
  RigAnimation animation;
  animation.name = name;
  animation.length = json.at("length");
  if (animation.length <= 0) throw std::runtime_error(fmt::format("'{}' has no length", name));
  animation.loop = json.value("loop", false);
  animation.next = json.value("next", "");
  animation.speed = json.value("speed", "");
  for (const auto& [trigger, state] : OptionalMember(json, "on").items())
    animation.on[trigger] = state;

  // Sized for the whole rig, so that tracks share the index of their bone or slot. One that the
  // animation leaves out keeps empty tracks.
  animation.bones.resize(rig.bones.size());
  for (const auto& [bone, tracks] : OptionalMember(json, "bones").items()) {
    animation.bones[IndexOf(rig.bones, "bone", bone)] = ReadBoneTracks(tracks);
  }
  animation.slots.resize(rig.slots.size());
  for (const auto& [slot, tracks] : OptionalMember(json, "slots").items()) {
    animation.slots[IndexOf(rig.slots, "slot", slot)] = ReadSlotTracks(tracks);
  }
  for (const Json& event : OptionalMember(json, "events")) {
    animation.events.push_back({.time = event.at(0), .name = event.at(1)});
  }
  // Unlike keys, events may be listed in any order. The stable sort keeps the file's order among
  // those at the same time.
  std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
  return animation;
}

void CheckStates(const RigData& rig) {
  const auto check = [&rig](const std::string& state) {
    // An empty name means that none was given, as `start` and `next` are optional.
    if (!state.empty() && !rig.FindAnimation(state)) throw Unknown("animation", state);
  };
  check(rig.start);
  for (const auto& [name, animation] : rig.animations) {
    check(animation.next);
    for (const auto& [trigger, state] : animation.on) check(state);
  }
}

RigData ReadRig(std::string_view name, const Json& json) {
  RigData rig;
  rig.name = name;
  rig.start = json.value("start", "");
  // ReadBone returns before its bone is added, so it sees exactly the bones listed earlier.
  for (const Json& bone : json.at("bones")) rig.bones.push_back(ReadBone(bone, rig));
  for (const Json& slot : json.at("slots")) rig.slots.push_back(ReadSlot(slot, rig));
  for (const auto& [skin, slots] : json.at("skins").items()) rig.skins[skin] = ReadSkin(slots, rig);
  for (const auto& [state, animation] : OptionalMember(json, "animations").items()) {
    rig.animations[state] = ReadAnimation(state, animation, rig);
  }
  CheckStates(rig);
  return rig;
}

}  // namespace

const Sprite* SlotSprites::Find(std::string_view show) const {
  // Comes first, because an empty name hides the slot even if the skin has an `only` sprite.
  if (show.empty()) return nullptr;
  const Sprite* const* named = FindIn(byName, show);
  // Tests whether the name is listed, not whether its sprite is null, so a name listed with an
  // empty address shows nothing instead of falling back to `only`.
  return named ? *named : only;
}

const RigSkin* RigData::FindSkin(std::string_view skin) const { return FindIn(skins, skin); }

const RigAnimation* RigData::FindAnimation(std::string_view animation) const {
  return FindIn(animations, animation);
}

const RigData& LoadRig(std::string_view name) {
  return LoadJsonAsset<RigData>("rigs", name,
                                [name](const Json& json) { return ReadRig(name, json); });
}

}  // namespace engine
