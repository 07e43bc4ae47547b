#pragma once

#include <functional>
#include <string>

#include "game/ui/popups/pop_up.h"

namespace data {
class LocalizationText;
}

namespace engine {
class Image;
}

namespace game {

class DefaultButton;

// Presents the reward for clearing a theme.
class PopUpReward : public PopUp {
 public:
  data::LocalizationText* descText = nullptr;
  engine::Image* rewardIcon = nullptr;
  data::LocalizationText* rewardName = nullptr;
  DefaultButton* button = nullptr;

  using PopUp::Open;
  // The two names are text keys. `onClick` runs once, however the dialog is closed.
  void Open(const std::string& stageName, const std::string& iconAddress, const std::string& name,
            std::function<void()> onClick);
  void Close() override;

 private:
  std::function<void()> _onClick;
};

}  // namespace game
