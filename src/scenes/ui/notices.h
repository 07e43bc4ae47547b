#pragma once

#include "engine/scene/node.h"
#include "game/ui/hud/heart_bubble.h"
#include "game/ui/hud/ui_manager.h"

// What comes and goes over the HUD and the field.
namespace scenes {

// Gives the manager its toast, its floating texts and its flying pieces.
void BuildNotices(game::UIManager& manager, engine::Node& canvas, engine::Node& fieldCanvas);

engine::Template<game::HeartBubble> HeartBubbleTemplate();

}  // namespace scenes
