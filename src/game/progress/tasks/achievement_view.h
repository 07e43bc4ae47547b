#pragma once

#include <functional>
#include <vector>

#include "common/big_number/listed_int_expression.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace data {
class DataAchievement;
class LocalizationText;
}  // namespace data

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ColoredButton;

// One row of the achievements list.
class AchievementView : public engine::Component {
 public:
  engine::Image* iconImage = nullptr;
  data::LocalizationText* titleText = nullptr;
  data::LocalizationText* descText = nullptr;
  // The stars. A full row of them starts over in the next colour.
  std::vector<engine::Image*> gradeImages;
  std::vector<engine::Color> gradeColor;
  engine::Image* gaugeFillImage = nullptr;
  engine::Text* gaugeCountText = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Node* doneText = nullptr;
  // Stands for every reward but bells.
  engine::Image* rewardImage = nullptr;
  ColoredButton* rewardButton = nullptr;
  engine::ParticleSystem* particle = nullptr;

  // The scroll offset that brings this row to the top.
  float topY = 0;

  void Initialize(data::DataAchievement& dataAchievement, std::function<void()> onClick);
  void SetAchievement();
  // Shows the stars, the target and the reward of the grade to claim next.
  void SetGrade();
  void UpdateValue(int value);
  void UpdateValue(const common::Groups& value);
  void SetInteractive(bool interactive);

  engine::Vec2 PopPosition() const;
  bool Interactable() const;
  // Whether its counter is a big number.
  bool IsSpend() const;

 private:
  void PaintStars();
  void ShowReward();

  data::DataAchievement* _data = nullptr;
};

}  // namespace game
