/*
 * Plays skeletal animations and turns them into placed sprites. Animate advances the time and
 * fires events; Draw then samples the bone tracks, blends them with the animation before, and
 * places each slot's sprite on its bone. Skins decide which sprite a slot shows under a given
 * name. Begin is the one place where the animation changes, and its play count tells a running
 * Animate that a handler has done so.
 */
#include "engine/animation/rig.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kLongestFadeSeconds = 0.1f;
// A quick squash would be lost in a fade of full length.
constexpr float kLongestFadeShare = 0.15f;
// A new animation has this much of a say at once, so that a tap is answered in the same frame.
constexpr float kFirstFadeWeight = 0.5f;

struct BonePose {
  Vec2 move{0};
  float degrees = 0;
  Vec2 scale{1};
};

BonePose SampleBone(const RigAnimation* animation, std::size_t bone, float time) {
  if (!animation) return {};
  const BoneTracks& tracks = animation->bones[bone];
  return {tracks.move.Sample(time, Vec2{0}), tracks.rotate.Sample(time, 0),
          tracks.scale.Sample(time, Vec2{1})};
}

BonePose Blend(const BonePose& from, const BonePose& to, float weight) {
  // Turns the short way round. From 350 to 10 degrees the difference of -340 becomes 20, so half
  // weight gives 10 - 20 * 0.5 = 0 rather than 180.
  const float shortestTurn = std::remainder(to.degrees - from.degrees, 360.0f);
  return {Lerp(from.move, to.move, weight), to.degrees - shortestTurn * (1 - weight),
          Lerp(from.scale, to.scale, weight)};
}

}  // namespace

Rig::Rig(const RigData* data) {
  if (data) SetData(*data);
}

void Rig::SetData(const RigData& data) {
  // Setting the same data again leaves the skins and the running animation alone.
  if (&data == _data) return;
  _data = &data;
  SetSkins({});
  Rewind();
  if (IsLive()) ScatterPhase();
}

bool Rig::HasSkin(std::string_view name) const { return _data && _data->FindSkin(name); }

void Rig::SetSkins(std::vector<std::string> names) {
  // Unknown names have to go, because the loop below dereferences what FindSkin returns.
  std::erase_if(names, [this](const std::string& name) {
    if (HasSkin(name)) return false;
    log::Error("The rig '{}' has no skin '{}'.", _data ? _data->name : "", name);
    return true;
  });
  _skins = std::move(names);
  if (!_data) return;
  _outfit.assign(_data->slots.size(), {});
  // Forgets the cached sprites. ForEachPart looks one up only when the name changes, so it would
  // go on showing the old skin.
  _shown.assign(_data->slots.size(), {});
  // The default skin goes on first and the others in their given order, so a later skin covers an
  // earlier one.
  if (const RigSkin* base = _data->FindSkin("default")) Wear(*base);
  for (const std::string& name : _skins) Wear(*_data->FindSkin(name));
}

void Rig::Wear(const RigSkin& skin) {
  for (const auto& [slot, sprites] : skin) {
    SlotSprites& worn = _outfit[slot];
    // An entry without named sprites replaces all that the slot wore. One with names replaces just
    // those names and keeps the rest.
    if (sprites.byName.empty()) worn = sprites;
    for (const auto& [show, sprite] : sprites.byName) worn.byName[show] = sprite;
  }
}

void Rig::Play(std::string_view name) {
  if (const RigAnimation* animation = FindOrReport(name)) Begin(animation, animation->loop);
}

void Rig::Play(std::string_view name, bool loop) {
  if (const RigAnimation* animation = FindOrReport(name)) Begin(animation, loop);
}

const std::string& Rig::CurrentAnimation() const {
  static const std::string kNone;
  return _current.animation ? _current.animation->name : kNone;
}

const RigAnimation* Rig::FindOrReport(std::string_view name) const {
  const RigAnimation* animation = _data ? _data->FindAnimation(name) : nullptr;
  if (!animation) log::Error("The rig '{}' has no animation '{}'.", _data ? _data->name : "", name);
  return animation;
}

void Rig::Begin(const RigAnimation* animation, bool loop) {
  // There is nothing to fade from in a pose that has never been shown.
  if (_fadeElapsed > 0) _previous = _current;
  _current = {animation, 0};
  _fadeElapsed = 0;
  _isLooping = loop;
  _isFinished = false;
  _wasToldToPlay = true;
  ++_playCount;
}

void Rig::Rewind() {
  const RigAnimation* start = _data ? _data->FindAnimation(_data->start) : nullptr;
  Begin(start, start && start->loop);
  // Begin may have kept the animation of the former data, whose bones needn't match the new ones.
  // Clearing it also means that the start animation doesn't fade in.
  _previous = {};
  _wasToldToPlay = false;
}

void Rig::ScatterPhase() {
  // Looping implies an animation, so the pointer is not null here. One that was asked for by Play
  // keeps its beginning.
  if (_isLooping && !_wasToldToPlay) _current.time = random::Range(0, _current.animation->length);
}

void Rig::OnEnable() { ScatterPhase(); }

void Rig::Animate() {
  if (!_current.animation) return;
  const float delta = Time::Delta();
  // Counted before the check for the end and without `speed`, so a fade goes on even when the
  // animation stands still.
  _fadeElapsed += delta;
  if (_isFinished) return;

  const float length = _current.animation->length;
  float from = _current.time;
  _current.time += delta * std::max(speed, 0.0f);
  while (_current.time >= length) {
    // Fires the rest of this round, including events at exactly `length`. At length 1, a step from
    // 0.9 to 1.2 fires from 0.9 on, then wraps to 0.2 and fires from 0 up to 0.2. If a handler has
    // started another animation, the time now belongs to that one and must not be touched.
    if (!FireEvents(std::exchange(from, 0), INFINITY)) return;
    _isFinished = !_isLooping;
    _current.time = _isFinished ? length : _current.time - length;
    if (_isFinished) return;
  }
  FireEvents(from, _current.time);
}

// False if a handler has started another animation.
bool Rig::FireEvents(float from, float to) {
  const std::uint32_t play = _playCount;
  for (const RigEvent& event : _current.animation->events) {
    // The start counts and the end does not, so an event on the border between two frames fires
    // once.
    if (event.time < from || event.time >= to || !onEvent) continue;
    Guarded([&] { onEvent(event.name); });
    if (_playCount != play) return false;
  }
  return true;
}

float Rig::FadeWeight() const {
  if (!_previous.animation) return 1;
  // An animation of 0.4 seconds fades for 0.06 seconds, one of 2 seconds for 0.1. Halfway through
  // the fade the weight is 0.75.
  const float seconds =
      std::min(kLongestFadeSeconds, _current.animation->length * kLongestFadeShare);
  return Lerp(kFirstFadeWeight, 1.0f, Clamp01(_fadeElapsed / seconds));
}

// For each bone, what takes a point of the set-up pose to where it is now.
std::vector<Affine> Rig::PoseBones() const {
  const float weight = FadeWeight();
  std::vector<Affine> posed;
  posed.reserve(_data->bones.size());
  for (const RigBone& bone : _data->bones) {
    const std::size_t index = posed.size();
    BonePose pose = SampleBone(_current.animation, index, _current.time);
    // The previous animation stays frozen at the time when it was left, as Animate only advances
    // the current one.
    if (weight < 1)
      pose = Blend(SampleBone(_previous.animation, index, _previous.time), pose, weight);
    // Moves the bone's pivot to the origin, scales and turns there, then moves it back with the
    // animated offset added.
    const Affine local =
        Affine::From(bone.at + pose.move, pose.degrees, pose.scale) * Affine{.origin = -bone.at};
    // Parents must come before their children in the data, because `posed` holds only the bones
    // done so far.
    posed.push_back(bone.parent ? posed[*bone.parent] * local : local);
  }
  return posed;
}

void Rig::ForEachPart(const std::function<void(const Part&)>& visit) const {
  if (!_data) return;
  const SlotTracks untracked;
  const std::vector<Affine> bones = PoseBones();
  for (std::size_t i = 0; i < _data->slots.size(); ++i) {
    const RigSlot& slot = _data->slots[i];
    // Slot tracks come from the current animation alone, so names and opacity switch at once while
    // the bones still fade.
    const SlotTracks& tracks = _current.animation ? _current.animation->slots[i] : untracked;
    // The names live in the rig's data, so the same address is the same name.
    const std::string& show = tracks.show.Latest(_current.time, slot.show);
    Shown& shown = _shown[i];
    if (shown.show != &show) shown = {&show, _outfit[i].Find(show)};
    const float alpha = Clamp01(tracks.alpha.Sample(_current.time, slot.alpha));
    if (shown.sprite && alpha > 0) visit({shown.sprite, bones[slot.bone] * slot.placement, alpha});
  }
}

void Rig::Draw(DrawContext& context) {
  // A negative x scale mirrors the whole rig about its node's origin.
  const Vec2 scale = Vec2{flipX ? -1 : 1, 1} * context.pixel;
  const Affine toWorld = context.transform * Affine::From(Vec2{0}, 0, scale);
  ForEachPart([&](const Part& part) {
    context.DrawSprite(*part.sprite, toWorld * part.placement,
                       color.WithAlpha(color.a * part.alpha));
  });
}

}  // namespace engine
