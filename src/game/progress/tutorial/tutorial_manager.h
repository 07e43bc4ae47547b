#pragma once

#include <optional>

#include "common/singleton.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "game/progress/tutorial/tutorial_progress.h"
#include "game/progress/tutorial/tutorial_type.h"

namespace game {

class EventTutorials;
class IntroChain;
class Pointer;

// The tutorial director: knows what has been taught, hides what has not, and counts the steps that
// the rest of the game reports.
class TutorialManager : public common::Singleton<TutorialManager> {
 public:
  engine::Template<Pointer> tutorialPointerTemplate;
  // The way to the costumes.
  engine::Node* costume = nullptr;
  // Where the swipe hint plays.
  engine::Node* slidingArea = nullptr;
  IntroChain* introChain = nullptr;
  EventTutorials* eventTutorials = nullptr;

  // Unless the intro is finished, hides the widgets still to be introduced and starts the chain.
  void Initialze();
  bool IsInitialized() const { return _isInitialized; }
  // Reads the progress from the save again.
  void Load();

  // These answer from the save also before Initialze.
  bool IntroTutorialsClear(TutorialType type) const { return Progress().IsFinished(type); }
  bool EventTutorialsClear(EventTutorialType type) const { return Progress().IsFinished(type); }
  TutorialType CurrentTutorial() const { return Progress().Current(); }

  // Moves on by one if that tutorial is the current one and stands at that step.
  void NextStep(TutorialType type, int step);
  void NextStep(EventTutorialType type, int step);

  void StartIntroTutorial();
  // Leads the player to a feature, once per save.
  engine::Task CheckEventTutorials(EventTutorialType type);
  // Lets the hand follow `target` for `duration` seconds or until the token is cancelled, once per
  // save.
  void CheckEventTutorials(EventTutorialType type, engine::Node& target, float duration,
                           engine::CancellationToken token);

  // Points at the tomb for a moment.
  void ClickTomb();
  // Shows how to sweep up fish.
  engine::Task Sliding();

  // For the running tutorials.
  int IntroStep() const { return _currentIntroStep; }
  int EventStep() const { return _currentEventStep; }
  void RewindIntro(int step) { _currentIntroStep = step; }
  void RewindEvent(EventTutorialType type, int step);
  void Finish(TutorialType type) { Progress().Finish(type); }
  void Finish(EventTutorialType type) { Progress().Finish(type); }
  // A hidden hand from the pool.
  Pointer& SpawnPointer(std::string_view layer);

 private:
  TutorialProgress& Progress() const;
  void HideUntaughtWidgets();
  bool RefuseIfFinished(EventTutorialType type) const;

  mutable std::optional<TutorialProgress> _progress;
  bool _isInitialized = false;
  int _currentIntroStep = 0;
  EventTutorialType _currentEventTutorial = EventTutorialType::HeartBubble;
  int _currentEventStep = 0;
  engine::Ref<Pointer> _tombPointer;
};

}  // namespace game
