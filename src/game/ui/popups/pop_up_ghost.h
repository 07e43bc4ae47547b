#pragma once

#include <string>
#include <vector>

#include "game/ui/popups/pop_up_list.h"

namespace engine {
class Text;
}

namespace game {

class ColoredButton;
class SpecialGhostView;

// Two pages behind two tabs: the cat spirits of the theme on screen, and the special ones.
class PopUpGhost : public PopUpList {
 public:
  engine::ScrollView* specialScrollRect = nullptr;
  engine::Node* specialContent = nullptr;
  ColoredButton* normalButton = nullptr;
  ColoredButton* specialButton = nullptr;
  engine::Text* ghostCounterText = nullptr;
  engine::Template<EntityView> ghostViewTemplate;
  engine::Template<SpecialGhostView> specialGhostViewTemplate;

  void Initialize() override;
  // On the page that was shown last.
  void Open() override;
  void SetScrollPosition() override;

  // A pooled row at the end of its page, still to be initialised.
  EntityView& SpawnNormal() { return SpawnRow(ghostViewTemplate); }
  SpecialGhostView& SpawnSpecial();

  // Shown from the next opening or change of page.
  void SetCounter(std::string normal, std::string special);
  void CheckBadge(const std::vector<EntityView*>& views,
                  const std::vector<SpecialGhostView*>& specialViews);
  void SetTap(bool isNormal);
  // Turns the open pop-up to its first page and scrolls that to the top.
  void ShowFirstRow();

 private:
  void SetTabBadges();

  bool _isNormalPage = true;
  bool _isNotifiedNormal = false;
  bool _isNotifiedSpecial = false;
  std::string _normalCounter;
  std::string _specialCounter;
};

}  // namespace game
