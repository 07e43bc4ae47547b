/*
 * Runs the tutorials that an event sets off, in two forms. Guide leads the player through the tour
 * that TourOf builds and finishes the tutorial afterwards, while Follow sends a hand after a node
 * and finishes at once. The presses of a tour are mostly judged by the director's step count,
 * which Guide rewinds whenever an attempt begins.
 */
#include "game/progress/tutorial/event_tutorials.h"

#include "game/progress/tutorial/pointer.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"

namespace game {

using namespace engine;

Task EventTutorials::Guide(EventTutorialType type) {
  // The type stays in the set after its tour, so a later request ends here too.
  if (!_underWay.insert(type).second) co_return;
  if (std::optional<Tour> tour = TourOf(type)) {
    // With the pop-up of the first press already open, the attempt begins at step 1, and
    // PastStep(0) holds without a press.
    tour->onBegin = [this, type](int step) { director->RewindEvent(type, step); };
    Pointer& hand = director->SpawnPointer(Pointer::kInterfaceLayer);
    co_await guide->Lead(std::move(*tour), hand);
    Despawn(hand);
  }
  director->Finish(type);
}

void EventTutorials::Follow(EventTutorialType type, Node& target, float duration,
                            CancellationToken token) {
  Pointer& hand = director->SpawnPointer(Pointer::kFieldLayer);
  if (type == EventTutorialType::GraveRat) hand.FlipY();
  // Not awaited: the hand follows the target and despawns by itself after this method has
  // returned.
  hand.Follow(target, duration, std::move(token));
  director->Finish(type);
}

std::optional<Tour> EventTutorials::TourOf(EventTutorialType type) const {
  switch (type) {
    case EventTutorialType::Ticket:
      return Tour{
          // Not while the button counts down, which it does even after a fever was cut short.
          .isPossible = [] { return TutorialObject::Get(widget::kBoosterButton).IsAvailable(); },
          .opens = popUpBooster,
          .presses = {{.widget = widget::kBoosterButton, .isDone = PastStep(0)}},
      };
    case EventTutorialType::Map:
      return Tour{
          .closes = {popUpGhost, popUpDeco},
          .opens = popUpMap,
          .presses = {{.widget = widget::kMapButton,
                       .isDone = PastStep(0),
                       .playsSound = true,
                       .isFromTheSide = true}},
      };
    case EventTutorialType::SpecialGhost:
      // It waits for an open list to close: that may show the special page, whose tab takes no
      // press.
      return Tour{
          .presses = {{.widget = widget::kGhostButton, .isDone = PastStep(0)},
                      {.widget = widget::kSpecialButton,
                       .isDone = PastStep(1),
                       .within = popUpGhost}},
      };
    default: return std::nullopt;
  }
}

// The count is read at each call, so PastStep(0) turns true once it reaches 1.
std::function<bool()> EventTutorials::PastStep(int step) const {
  return [this, step] { return director->EventStep() > step; };
}

}  // namespace game
