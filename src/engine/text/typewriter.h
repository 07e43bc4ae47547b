#pragma once

#include "engine/scene/component.h"

namespace engine {

class Text;

// Uncovers the Text on its node one character after the other.
class Typewriter : public Component {
 public:
  float charactersPerSecond = 40;

  // From the first character.
  void Reveal();
  bool IsRevealing() const { return _text != nullptr; }

 protected:
  void Update() override;

 private:
  Text* _text = nullptr;
  float _revealed = 0;
};

}  // namespace engine
