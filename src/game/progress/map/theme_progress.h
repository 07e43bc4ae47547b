#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DefaultButton;
class ThemeBubble;

// The gauge of a theme's row, with the gift at its end.
class ThemeProgress : public engine::Component {
 public:
  engine::Image* progressImage = nullptr;
  // These pairs are for before and after the reward is taken.
  std::array<engine::Color, 2> colors;
  std::array<engine::Node*, 2> rewardImages{};
  engine::Text* progressText = nullptr;
  DefaultButton* rewardButton = nullptr;
  ThemeBubble* rewardBubble = nullptr;
  // Shown while the reward waits; the first pulses with the gift.
  std::vector<engine::Node*> rewardAuras;

  void Initialize(int theme, std::function<void()> onGet);
  // With a state of DataTheme.
  void SetProgress(int state, float ratio);
  void SetBubbleClose();

 private:
  void SetBeckoning(bool isBeckoning);

  std::function<void()> _onGet;
};

}  // namespace game
