#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// An upright orthographic view centred on its node. Nodes that no live camera sees are not drawn.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float size = 6.4f;
  // A deeper camera draws later, on top.
  int depth = 0;
  // The node layers it sees. A node with no layer is in "Default".
  std::vector<std::string> layers = {"Default"};

  // The live camera that sees the node or the layer; null if none does.
  static Camera* For(const Node& node);
  static Camera* ForLayer(std::string_view layer);

  // The part of the world that it shows.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // Lays the view over a picture of that many pixels.
  Affine WorldToPicture(Vec2 pictureSize) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
