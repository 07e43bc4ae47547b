#pragma once

#include "common/singleton.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
}

namespace game {

// Sizes both cameras to the screen, and lets the field's camera follow and zoom for a cut-scene.
class CameraManager : public common::Singleton<CameraManager> {
 public:
  engine::Camera* uiCamera = nullptr;
  engine::Camera* fieldCamera = nullptr;

  // The world point of a screen point, as the interface sees it.
  engine::Vec2 GetPosition(engine::Vec2 touchPos) const;
  // Half the width and height of the normal view, however wide the screen is; a zoom changes
  // neither.
  float BorderX() const { return _borderX; }
  float BorderY() const { return _orthoBase; }

  void FollowTarget(engine::Node& target);
  void Zoom(float duration);
  void Unfollow();

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void SetOffset(bool isOn);
  void TweenLens(float from, float to, float seconds);

  float _orthoBase = 0;
  float _borderX = 0;
  engine::Ref<engine::Node> _target;
  // Where the target was last seen; the camera trails after it.
  engine::Vec2 _follower{0};
  engine::Vec2 _offset{0};
  engine::Tween _zoomTween;
  engine::Tween _offsetTween;
};

}  // namespace game
