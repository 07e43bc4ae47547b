#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The pooled bubble over a cat spirit, which pops when it has filled up or is tapped. It returns to
// the pool by itself, so hold it by a Ref.
class HeartBubble : public engine::Component {
 public:
  engine::Node* bubbleRectTransform = nullptr;
  engine::Image* progressImage = nullptr;
  engine::Button* button = nullptr;
  engine::Template<engine::ParticleSystem> fxHeartTouch;
  engine::Node* heartPos = nullptr;

  // Follows `target` for `getDelay` seconds, asked anew in every frame. A tap runs `onTouch`; the
  // pop runs `onGet`. If the target goes first, the bubble goes unpaid.
  engine::Task SpawnBubble(engine::Ref<engine::Node> target, std::function<float()> getDelay,
                           std::function<void()> onTouch, std::function<void()> onGet);
  // Pops it in the next frame.
  void HeartTouch();

  bool IsPop() const { return _isPop; }
  // The heart's place in the world.
  engine::Node& HeartPos() const { return *heartPos; }

 protected:
  void OnCreate() override;

 private:
  void Appear();

  bool _isClick = false;
  bool _isPop = false;
  std::function<void()> _onTouch;
};

}  // namespace game
