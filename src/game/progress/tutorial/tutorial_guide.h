#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace game {

class GhostManager;
class Pointer;
class PopUp;
class PopUpBox;

// One press that a tour asks for.
struct GuidedPress {
  // The name of a TutorialObject.
  std::string widget;
  std::function<bool()> isDone;
  // The pop-up that holds the widget, if any.
  PopUp* within = nullptr;
  // Runs every frame, for a widget that can be scrolled away.
  std::function<void()> keepInView = {};
  // Told with true as the hand begins to point at the widget and with false as it stops, for a
  // widget that the player could slide away.
  std::function<void(bool isPointing)> holdInView = {};
  bool playsSound = false;
  bool isFromTheSide = false;
};

// A run of presses with the rest of the screen blocked.
struct Tour {
  // Whether the player has what the presses take.
  std::function<bool()> isPossible = [] { return true; };
  // Closed as the tour begins. Any other pop-up that is open, it waits for.
  std::vector<PopUp*> closes = {};
  // What the first press opens. If that is open already, the press is left out.
  PopUp* opens = nullptr;
  // Runs at every attempt, with the number of presses left out.
  std::function<void(int step)> onBegin = {};
  std::vector<GuidedPress> presses;
};

// Leads the tutorials' tours, one at a time. The blocker is only ever up for a press that can be
// made: a tour whose widget goes away or can't be paid for stands down, and begins again later.
class TutorialGuide : public engine::Component {
 public:
  engine::Node* uiBlock = nullptr;
  // What the player opens, and what the game opens and must be answered first.
  std::vector<PopUp*> popUps;
  std::vector<PopUp*> dialogs;
  PopUpBox* popUpBox = nullptr;
  GhostManager* ghostManager = nullptr;

  // Shows the first press's widget when the tour begins.
  engine::Task Lead(Tour tour, Pointer& hand);
  // Only points, and only while nothing covers the widget.
  engine::Task Hint(GuidedPress press, Pointer& hand);

 private:
  // Their arguments live in the frame of the task that awaits them.
  engine::Task Attempt(const Tour& tour, Pointer& hand, bool& isComplete);
  engine::Task Ask(const Tour& tour, const GuidedPress& press, Pointer& hand);
  engine::Task PointWhile(const GuidedPress& press, Pointer& hand, std::function<bool()> condition);

  bool IsInterrupted() const;
  bool IsScreenFree(const std::vector<PopUp*>& tolerated) const;

  bool _isLeading = false;
};

}  // namespace game
