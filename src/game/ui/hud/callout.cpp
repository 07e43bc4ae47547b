/*
 * Builds one paused sequence at creation and replays it whenever the typewriter goes from idle to
 * revealing. A full run takes 0.35 + 0.7 + 0.3 = 1.35 seconds.
 */
#include "game/ui/hud/callout.h"

#include "engine/tween/tweens.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kStartScale{0.5f};
constexpr float kSpringSeconds = 0.35f;
constexpr float kStaySeconds = 0.7f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void Callout::OnCreate() {
  Node& node = text->GetNode();
  // Keeps the text invisible until the sequence first starts.
  text->color.a = 0;
  _flourish = tween::Sequence(*this)
                  .OnStart([this] { text->color.a = 1; })
                  .Append(tween::Field(node, node.scale, kStartScale, Vec2{1}, kSpringSeconds)
                              .Ease(Ease::OutBack))
                  .AppendInterval(kStaySeconds)
                  .Append(tween::Fade(*text, 0, kFadeSeconds))
                  .Pause();
}

void Callout::Update() {
  const bool isRevealing = typewriter->IsRevealing();
  // Only the change counts; without the remembered state the sequence would restart on every frame
  // of the reveal.
  if (isRevealing && !_wasRevealing) _flourish.Restart();
  _wasRevealing = isRevealing;
}

}  // namespace game
