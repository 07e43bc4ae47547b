/*
 * Moves the field camera toward a target plus an offset and tweens its zoom. FollowTarget and
 * Unfollow change the goal, and LateUpdate closes the gap; after Unfollow the goal is the origin.
 * OnCreate has to run first, as it works out the base size that zooming starts from and returns
 * to.
 */
#include "game/field/camera/camera_manager.h"

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

// Half the view's width on a screen at least 5:3 tall; a wider screen shows more.
constexpr float kHalfWidth = 3.6f;
constexpr float kLeastHalfHeight = 6;
constexpr float kOrthoZoom = 3;
constexpr float kZoomOutSeconds = 1;

// Looking below the target leaves room for a dialog under it.
constexpr Vec2 kFollowOffset{0, -1};
constexpr float kOffsetSeconds = 0.5f;
constexpr float kLagSeconds = 0.18f;
constexpr float kRestingDistance = 0.001f;

}  // namespace

void CameraManager::OnCreate() {
  const Vec2 screen = App::Current().GetDevice().screenSize;
  // Rounded to hundredths: 720 by 1280 gives 6.4, while a square screen gives 3.6 and is raised to
  // 6.
  _orthoBase =
      std::max(kLeastHalfHeight, std::nearbyint(screen.y / screen.x * kHalfWidth * 100) / 100);
  _borderX = _orthoBase * screen.x / screen.y;
  uiCamera->size = fieldCamera->size = _orthoBase;
}

void CameraManager::LateUpdate() {
  if (_target) _follower = _target->WorldPosition();
  const Vec2 goal = _follower + _offset;
  Vec2& position = fieldCamera->GetNode().position;
  // The weight is the share of the gap that remains, about 37% after 0.18 seconds, whatever the
  // frame rate.
  position = Lerp(goal, position, std::exp(-Time::Delta() / kLagSeconds));
  // The easing only ever nears its goal, so the last bit is a snap.
  if (glm::distance(position, goal) < kRestingDistance) position = goal;
}

Vec2 CameraManager::GetPosition(Vec2 touchPos) const { return uiCamera->ScreenToWorld(touchPos); }

void CameraManager::FollowTarget(Node& target) {
  _target = target;
  SetOffset(true);
}

void CameraManager::Zoom(float duration) { TweenLens(_orthoBase, kOrthoZoom, duration); }

void CameraManager::Unfollow() {
  _target = {};
  _follower = Vec2{0};
  TweenLens(kOrthoZoom, _orthoBase, kZoomOutSeconds);
  SetOffset(false);
}

void CameraManager::SetOffset(bool isOn) {
  if (_offsetTween.IsPlaying()) log::Info("Check Offset {}", isOn ? "On" : "Off");
  _offsetTween.Kill();
  _offsetTween = tween::Field(*this, _offset, isOn ? kFollowOffset : Vec2{0}, kOffsetSeconds);
}

void CameraManager::TweenLens(float from, float to, float seconds) {
  // Ends the earlier tween first, or two would write the size at once.
  _zoomTween.Kill();
  _zoomTween = tween::Field(*fieldCamera, fieldCamera->size, from, to, seconds);
}

}  // namespace game
