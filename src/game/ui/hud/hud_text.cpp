/*
 * Plays one floating text through its whole life: it is set up, placed, moved, faded and handed
 * back. Display resets what the last use left behind, then waits for the move and the fade in
 * turn. The half size it measures serves both the clamping to the screen and Bounds, which another
 * component can use to tell a crowded text to give way.
 */
#include "game/ui/hud/hud_text.h"

#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/field/camera/camera_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLingerSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kGiveWaySeconds = 0.08f;

}  // namespace

Task HUDText::Display(std::string text, Color color, Vec2 position, float gap, float moveDistance,
                      float moveDuration) {
  textLabel->SetText(std::move(text));
  textLabel->color = color;
  canvasGroup->alpha = 1;
  _isGivingWay = false;
  // Measured after SetText, since the width depends on the new figures.
  _halfSize = Vec2{textLabel->Extent().x, textLabel->style.size} / 2.0f;
  KeepOnScreen(position.x);

  const Vec2 start = position + Vec2{0, gap};
  rectTransform->SetWorldPosition(start);
  co_await tween::Move(*rectTransform, start + Vec2{0, moveDistance}, moveDuration);
  co_await tween::Fade(*textLabel, 0, kFadeSeconds).Delay(kLingerSeconds);
  Despawn(*this);
}

Rect HUDText::Bounds() const {
  const Vec2 middle = rectTransform->position + textLabel->GetNode().position;
  return {middle - _halfSize, middle + _halfSize};
}

void HUDText::GiveWay() {
  _isGivingWay = true;
  tween::Field(*canvasGroup, canvasGroup->alpha, 0, kGiveWaySeconds);
}

void HUDText::KeepOnScreen(float worldX) {
  const float x = worldX * kPixelsPerUnit;
  // With a border at 500 pixels and a half width of 120 the reach is 380, so a text at 450 has its
  // label moved by -70.
  const float reach = CameraManager::Instance()->BorderX() * kPixelsPerUnit - _halfSize.x;
  textLabel->GetNode().position.x = std::clamp(x, -reach, reach) - x;
}

}  // namespace game
