/*
 * Steers a Rig by the transitions in its animation data. Each frame it first moves a finished
 * animation on to its `next`, then lets one pending trigger switch the state, and finally sets the
 * rig's speed from the parameter that the state names. Triggers wait in the order in which they
 * were set, while parameters stay until a reset.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"

namespace engine {

void Animator::Play(std::string_view state) {
  GetRig().Play(state);
  ApplySpeed();
}

bool Animator::IsIn(std::string_view state) const { return GetRig().CurrentAnimation() == state; }

void Animator::SetTrigger(std::string_view name) {
  // Setting a trigger that is still pending has no further effect, so it is consumed only once.
  if (std::ranges::find(_triggers, name) == _triggers.end()) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

void Animator::SetFloat(std::string_view name, float value) {
  _floats[std::string(name)] = value;
  ApplySpeed();
}

void Animator::Animate() {
  const Rig& rig = GetRig();
  if (!rig.Animation()) return;
  if (rig.IsFinished() && !rig.Animation()->next.empty()) Play(rig.Animation()->next);
  // The animation is read again, because the line above may have changed it. A trigger is thus
  // matched against the state just entered.
  FollowTrigger(*rig.Animation());
  ApplySpeed();
}

void Animator::OnReset() {
  _triggers.clear();
  _floats.clear();
}

Rig& Animator::GetRig() const {
  if (!_rig) _rig = GetNode().Get<Rig>();
  if (!_rig) throw std::logic_error("the Animator of '" + GetNode().name + "' has no Rig");
  return *_rig;
}

void Animator::FollowTrigger(const RigAnimation& state) {
  // The oldest trigger that this state listens to wins; others stay pending for later frames or
  // states.
  const auto trigger = std::ranges::find_if(
      _triggers, [&state](const std::string& name) { return state.on.contains(name); });
  if (trigger == _triggers.end()) return;
  Play(state.on.at(*trigger));
  _triggers.erase(trigger);
}

void Animator::ApplySpeed() {
  Rig& rig = GetRig();
  const RigAnimation* state = rig.Animation();
  const auto parameter =
      state && !state->speed.empty() ? _floats.find(state->speed) : _floats.end();
  rig.speed = parameter == _floats.end() ? 1 : parameter->second;
}

}  // namespace engine
