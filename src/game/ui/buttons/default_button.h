#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace audio {
class AudioObject;
}

namespace engine {
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

// Answers the taps on its node's Button: a punch when it is available, a shake when it is not.
class DefaultButton : public engine::Component {
 public:
  // Each of these five may be null.
  engine::Node* badge = nullptr;
  audio::AudioObject* activeSfx = nullptr;
  engine::ParticleSystem* activeVfx = nullptr;
  audio::AudioObject* inactiveSfx = nullptr;
  engine::Image* buttonImage = nullptr;

  bool playActiveSequence = true;
  bool playInactiveSequence = true;

  std::function<void()> OnActiveClick;
  std::function<void()> OnInactiveClick;

  bool Interactable() const { return _interactable; }
  // An unavailable button still takes taps, to refuse them.
  virtual void SetInteractive(bool interactable);
  void SetOnClick(std::function<void()> action, bool isActiveClick = true);
  void SetBadge(bool isActive);

  virtual void OnClick();

 protected:
  void OnCreate() override;
  // Connects OnClick to the Button.
  virtual void Initialize();

  bool _interactable = false;

 private:
  void Accept();
  void Refuse();

  engine::Tween _activeSequence;
  engine::Tween _inactiveSequence;
};

}  // namespace game
