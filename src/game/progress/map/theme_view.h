#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace data {
class DataTheme;
class LocalizationText;
}  // namespace data

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

class DefaultButton;
class ThemeProgress;

// One row of the map.
class ThemeView : public engine::Component {
 public:
  data::LocalizationText* nameText = nullptr;
  engine::Image* themeImage = nullptr;
  engine::Node* circleArrow = nullptr;
  data::LocalizationText* descText = nullptr;
  engine::Node* ellipsisText = nullptr;
  ThemeProgress* themeProgress = nullptr;
  engine::Node* earnTag = nullptr;
  engine::Text* earnText = nullptr;
  DefaultButton* button = nullptr;
  engine::Image* buttonImage = nullptr;
  const engine::Sprite* buttonImageMint = nullptr;
  const engine::Sprite* buttonImageYellow = nullptr;
  const engine::Sprite* buttonImageGray = nullptr;
  data::LocalizationText* buttonText = nullptr;
  engine::Node* lockIcon = nullptr;

  // `onClick` moves to the theme, and `onGet` claims its reward.
  void Initialize(const data::DataTheme& dataTheme, std::function<void()> onClick,
                  std::function<void()> onGet);
  // For the second theme's row, with a state of PopUpMap.
  void SetState(int state);
  // With a state of DataTheme.
  void SetProgress(int state, float ratio);
  void SetBubbleClose();
  void SetEarnText(const std::string& amount);
  void SetTheme(bool isCurrent);

 private:
  void ShowAsUnplayable();
  void ShowIncome(bool hasIncome);
};

}  // namespace game
