#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The super fever's mirror ball and lights.
class MirrorBall : public engine::Component {
 public:
  static constexpr engine::Color kCalmColor{0.2745f, 0.3804f, 0.6706f, 1};

  std::vector<engine::Animator*> anim;
  // The glow in the backdrop, which takes `feverColor` while the ball is out.
  engine::SpriteRenderer* backgorund = nullptr;
  engine::Color feverColor;

  void PlayOn();
  void PlayOff();
  void PlayIdle() { PlayAll("idle"); }
  bool GetIsOffPlaying() const { return GetIsPlaying("off"); }
  bool GetIsPlaying(const std::string& animName) const;

 private:
  void PlayAll(const std::string& animName);
  void FadeBackground(engine::Color color);
};

}  // namespace game
