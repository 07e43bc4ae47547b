/*
 * Hangs a sprite, rig, effect or sorting group on a new child node, and returns the component or
 * node so that the caller can go on setting it up. The effect helpers build on one another: a
 * running effect is a plain one with playOnEnable set, and a switched effect is a running one that
 * starts inactive.
 */
#include "scenes/props.h"

#include "engine/animation/animator.h"
#include "engine/assets/atlas.h"
#include "game/field/camera/particle_callback.h"

namespace scenes {

using namespace engine;
using game::CallbackType;
using game::ParticleCallback;

SpriteRenderer& AddSprite(Node& parent, std::string_view address, Vec2 position) {
  return parent.AddChild(std::string(address), position).Add<SpriteRenderer>(&LoadSprite(address));
}

Rig& AddRig(Node& parent, const std::string& name, Vec2 position) {
  Node& node = parent.AddChild(name, position);
  Rig& rig = node.Add<Rig>(&LoadRig(name));
  node.Add<Animator>();
  return rig;
}

ParticleSystem& AddEffect(Node& parent, const std::string& name, Vec2 position) {
  return parent.AddChild(name, position).Add<ParticleSystem>(LoadEffect(name));
}

ParticleSystem& AddRunningEffect(Node& parent, const std::string& name, Vec2 position) {
  ParticleSystem& effect = AddEffect(parent, name, position);
  effect.playOnEnable = true;
  return effect;
}

Node& AddSwitchedEffect(Node& parent, const std::string& name, Vec2 position) {
  Node& node = AddRunningEffect(parent, name, position).GetNode();
  node.Add<ParticleCallback>(CallbackType::Inactive);
  // Hidden only after both components are on the node, so the next switch-on finds the effect and
  // its callback ready.
  node.SetActive(false);
  return node;
}

Template<ParticleSystem> EffectTemplate(const std::string& name) {
  // The effect is loaded once, here, and the closure keeps only a reference, so the loaded asset
  // must outlive the template.
  return [&effect = LoadEffect(name)](Node& node) {
    node.Add<ParticleSystem>(effect).playOnEnable = true;
    node.Add<ParticleCallback>(CallbackType::Despawn);
  };
}

Node& AddGroup(Node& parent, std::string name, const char* sortingLayer, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<SortingGroup>(sortingLayer, order);
  return node;
}

}  // namespace scenes
