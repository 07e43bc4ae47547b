#pragma once

#include <string>

#include "common/enums.h"
#include "data/localization/localization.h"
#include "engine/scene/node.h"

namespace data {
class LocalizationText;
}

namespace engine {
class Button;
class Image;
class ParticleSystem;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

// The quest box at the screen's edge.
class QuestView : public engine::Component {
 public:
  // What slides.
  engine::Node* rectTransform = nullptr;
  engine::Image* boxImage = nullptr;
  engine::Node* content = nullptr;
  engine::Node* doneText = nullptr;
  data::LocalizationText* descText = nullptr;
  engine::Text* progressText = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Node* badge = nullptr;
  engine::Button* rewardButton = nullptr;
  engine::Button* slidingButton = nullptr;
  engine::Node* arrow = nullptr;
  engine::ParticleSystem* startVfx = nullptr;
  engine::ParticleSystem* loopVfx = nullptr;
  engine::ParticleSystem* getVfx = nullptr;

  // Where the box rests when it is in view, and when it is tucked away.
  static constexpr float kShownX = 25;
  static constexpr float kTuckedX = 260;

  void Initialize();

  // A count to reach, or the name of a row to collect.
  void SetQuest(const std::string& titleKey, int target, common::CurrencyType rewardType,
                int rewardValue);
  void SetQuest(const std::string& titleKey, const std::string& target,
                common::CurrencyType rewardType, int rewardValue);
  void UpdateQuest(int target, int current);

  // Whether the quest can be claimed.
  bool Interactive() const { return _isInteractive; }
  void SetInteractive(bool isActive);
  void ActiveEffect();
  void GetEffect();
  void SetDone();

  // Tucks the box away or brings it back, unless it is held in view.
  void SlidingView();
  // While it is held, the box is brought into view once and its handle takes no press, so that a
  // hand can point at it.
  void HoldInView(bool isHeld);

  engine::Button& RewardButton() const { return *rewardButton; }
  engine::Vec2 PopPosition() const;

 protected:
  void OnEnable() override;

 private:
  void Show(const std::string& titleKey, data::TextArgument target, common::CurrencyType rewardType,
            int rewardValue);
  void Slide();
  void SlideIntoView();

  bool _isInteractive = false;
  bool _isOpen = true;
  bool _isHeld = false;
  bool _isSliding = false;
  const engine::Sprite* _activeSprite = nullptr;
  const engine::Sprite* _inactiveSprite = nullptr;
};

}  // namespace game
