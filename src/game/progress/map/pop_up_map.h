#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/event_messages.h"
#include "engine/scene/template.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class DataTheme;
}

namespace game {

class PopUpReward;
class ThemeView;

// The list of themes. It stays locked until the second theme is earned.
class PopUpMap : public PopUp {
 public:
  static constexpr int kSecondTheme = 2;
  // How far the player has come with the second theme. The values are saved.
  static constexpr std::string_view kStateKey = "Theme2State";
  static constexpr int kLocked = -1;
  static constexpr int kUnlocked = 0;
  static constexpr int kVisited = 1;
  static constexpr int kSettled = 2;

  engine::Node* content = nullptr;
  engine::Template<ThemeView> themeViewTemplate;
  // The animation of a theme change, which takes the map away.
  std::string changeAnimationId;
  PopUpReward* popUpReward = nullptr;

  using PopUp::Initialize;
  // `onClick` is given the id of the theme to move to.
  void Initialize(const std::vector<data::DataTheme*>& dataThemes,
                  std::function<void(int)> onClick);

  void Open() override;
  void Close() override;
  void Close(bool isChange);

  // Themes go by their id.
  void SetProgress(int theme);
  void SetEarnText(int theme, const std::string& amount);
  void SetCurrentTheme(int theme);
  ThemeView& GetView(int theme) const;

  // Of the second theme.
  void SetState(int state);
  void CheckUnlock(common::EntityType type, const std::string& target, int level);
  void SetScrollPosition();

 private:
  struct UnlockCond {
    common::EntityType Type{};
    std::string Target;
    int Level = 0;
  };

  void OnEnhance(const common::EnhanceEventMessage& message);
  void RefreshBadge();
  int TargetLevel() const;
  void ToastUnlockCondition() const;
  void OfferReward(data::DataTheme& theme);

  std::vector<ThemeView*> _themeViews;
  int _theme = 1;
  int _theme2State = kLocked;
  UnlockCond _unlockCond;
};

}  // namespace game
