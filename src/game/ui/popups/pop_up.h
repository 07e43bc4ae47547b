#pragma once

#include <string>
#include <vector>

#include "common/event_messages.h"
#include "engine/scene/node.h"

namespace audio {
class AudioObject;
}

namespace engine {
class Button;
}

namespace game {

class DefaultButton;

// A panel over the field. While it is not open, a CanvasGroup on its node keeps its buttons from
// acting.
class PopUp : public engine::Component {
 public:
  // May be null.
  DefaultButton* openButton = nullptr;
  std::vector<engine::Button*> closeButtons;
  // May be null.
  audio::AudioObject* closeSfx = nullptr;
  // The ids of its tweens. The close animation ends by hiding the node.
  std::string openAnimationId;
  std::string closeAnimationId;

  // Binds the buttons and listens for PopUpEventMessage. Its owner calls it once.
  virtual void Initialize();
  // Each ignores a repeat of itself that comes as quickly as a double tap.
  virtual void Open();
  virtual void Close();

  bool IsOpen() const { return _isOpen; }

 private:
  bool BeginTransition(bool isOpen);
  void PopUpEvent(const common::PopUpEventMessage& message);

  bool _isOpen = false;
  double _clickTime = 0;
};

}  // namespace game
