#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

inline constexpr char kGameScene[] = "Scenes/GameScene";

// Shows the title for a moment, then loads the game behind a gauge.
class TitleManager : public engine::Component {
 public:
  engine::Image* gaugeImage = nullptr;
  engine::Text* text = nullptr;

 private:
  void OnStart() override { LoadGame(); }
  engine::Task LoadGame();
};

}  // namespace game
