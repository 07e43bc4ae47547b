#include "game/ui/hud/hud_text.h"

#include "engine/scene/template.h"
#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLingerSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

Task HUDText::Display(std::string text, Color color, Vec2 position, float gap, float moveDistance,
                      float moveDuration) {
  textLabel->SetText(std::move(text));
  textLabel->color = color;
  const Vec2 start = position + Vec2{0, gap};
  rectTransform->SetWorldPosition(start);
  co_await tween::Move(*rectTransform, start + Vec2{0, moveDistance}, moveDuration);
  co_await tween::Fade(*textLabel, 0, kFadeSeconds).Delay(kLingerSeconds);
  Despawn(*this);
}

}  // namespace game
