#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace audio {
class AudioObject;
}

namespace data {
class LocalizationText;
}

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Rig;
}  // namespace engine

namespace game {

// The gift box that drops in and opens on an achievement's reward. Its node shows only meanwhile.
class PopUpBox : public engine::Component {
 public:
  engine::Node* background = nullptr;
  engine::Node* box = nullptr;
  engine::CanvasGroup* boxCanvasGroup = nullptr;
  engine::Rig* boxSkeleton = nullptr;
  engine::Image* iconImage = nullptr;
  data::LocalizationText* nameText = nullptr;
  engine::ParticleSystem* open = nullptr;
  engine::ParticleSystem* loop = nullptr;
  engine::Node* pivot = nullptr;
  audio::AudioObject* boxOpenSfx = nullptr;

  // `rewardName` is a text key. `onGet` runs as the box begins to leave.
  engine::Task OpenBox(std::string iconAddress, std::string rewardName,
                       std::function<void()> onGet);
  bool IsPlaying() const { return GetNode().IsActive(); }
  // Where the reward flies from, in the world.
  engine::Vec2 PopPos() const { return pivot->WorldPosition(); }

 private:
  void Wrap(const std::string& iconAddress, const std::string& rewardName);
  engine::Task DropIn();
  void Reveal();
  engine::Task Leave();
};

}  // namespace game
