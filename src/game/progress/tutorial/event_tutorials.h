#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/progress/tutorial/tutorial_guide.h"
#include "game/progress/tutorial/tutorial_type.h"

namespace game {

class TutorialManager;

// The tutorials that run the first time something happens.
class EventTutorials : public engine::Component {
 public:
  TutorialManager* director = nullptr;
  TutorialGuide* guide = nullptr;
  PopUp* popUpBooster = nullptr;
  PopUp* popUpGhost = nullptr;
  PopUp* popUpDeco = nullptr;
  PopUp* popUpMap = nullptr;

  // Finished at its end. Asking for one that is under way changes nothing.
  engine::Task Guide(EventTutorialType type);
  // Finished at once.
  void Follow(EventTutorialType type, engine::Node& target, float duration,
              engine::CancellationToken token);

 private:
  std::optional<Tour> TourOf(EventTutorialType type) const;
  std::function<bool()> PastStep(int step) const;

  std::set<EventTutorialType> _underWay;
};

}  // namespace game
