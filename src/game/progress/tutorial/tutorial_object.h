#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}

namespace engine {
class Canvas;
class GraphicRaycaster;
class ParticleSystem;
}  // namespace engine

namespace game {

// Gives its node a name by which the tutorials show it, point at it and lift it above the blocker.
class TutorialObject : public engine::Component {
 public:
  explicit TutorialObject(std::string name = {}) : nameRef(std::move(name)) {}

  // Registered at creation, also on a hidden node, unless it is empty or taken.
  std::string nameRef;
  // These three may be null.
  engine::Node* pivot = nullptr;
  engine::ParticleSystem* vfx = nullptr;
  audio::AudioObject* sfx = nullptr;

  // Names a widget made during play, adding the component if the node has none.
  static TutorialObject& Attach(engine::Node& node, std::string name);
  // Takes the name over from whatever had it.
  void Register(std::string name);

  // Null if nothing has the name.
  static TutorialObject* Find(std::string_view name);
  // These two throw std::out_of_range if nothing has the name.
  static TutorialObject& Get(std::string_view name);
  static void SetActive(std::string_view name, bool isActive);
  using Component::SetActive;

  // Where the hand points.
  engine::Node& PointPivot() const { return pivot ? *pivot : GetNode(); }
  // Whether it is a button that would accept a press, were it shown.
  bool IsAvailable() const;
  void OnVfx() const;
  void OnSfx() const;
  void OnHighLight();
  void OffHighLight();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GraphicRaycaster> _raycaster;
};

}  // namespace game
