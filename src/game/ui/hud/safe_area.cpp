/*
 * Expresses the device's safe rectangle as fractions of the screen, which become the node's
 * anchors.
 */
#include "game/ui/hud/safe_area.h"

#include "engine/app.h"
#include "engine/scene/node.h"

namespace game {

void SafeArea::OnCreate() {
  const engine::Device& device = engine::App::Current().GetDevice();
  GetNode().anchorMin = device.safeArea.min / device.screenSize;
  GetNode().anchorMax = device.safeArea.max / device.screenSize;
}

}  // namespace game
