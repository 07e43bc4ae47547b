#pragma once

#include <string>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

// Pictures, rigs and effects on nodes of their own, on the field or on a canvas.
namespace scenes {

engine::SpriteRenderer& AddSprite(engine::Node& parent, std::string_view address,
                                  engine::Vec2 position = {});

// Its node also has an Animator.
engine::Rig& AddRig(engine::Node& parent, const std::string& name, engine::Vec2 position = {});

// Waits for Play().
engine::ParticleSystem& AddEffect(engine::Node& parent, const std::string& name,
                                  engine::Vec2 position = {});

// Plays whenever its node is shown.
engine::ParticleSystem& AddRunningEffect(engine::Node& parent, const std::string& name,
                                         engine::Vec2 position = {});

// Hidden; it plays when it is switched on, and switches itself off when it is over.
engine::Node& AddSwitchedEffect(engine::Node& parent, const std::string& name,
                                engine::Vec2 position = {});

// An instance plays when spawned and, unless it loops, returns to the pool when it is over.
engine::Template<engine::ParticleSystem> EffectTemplate(const std::string& name);

// An empty node whose children are drawn together, at that place in the order.
engine::Node& AddGroup(engine::Node& parent, std::string name, const char* sortingLayer,
                       int order = 0);

}  // namespace scenes
