#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace game {

// A counter whose characters punch when they change.
class CurrencyUI : public engine::Component {
 public:
  engine::Node* iconRectTransform = nullptr;
  // May be null.
  engine::Text* currencyText = nullptr;

  void Initialize();
  void SetText(const std::string& text);
  engine::Vec2 IconPos() const { return iconRectTransform->WorldPosition(); }

 private:
  engine::Tween MakePunch(int index);

  std::string _prev;
  // One to each character position.
  std::vector<engine::Tween> _tween;
};

}  // namespace game
