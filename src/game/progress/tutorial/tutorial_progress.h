#pragma once

#include <map>

#include "game/progress/tutorial/tutorial_type.h"

namespace game {

// Which tutorials are finished. Every change is saved at once.
class TutorialProgress {
 public:
  static constexpr std::string_view kIntroKey = "IntroTutorial";

  // Reads the save.
  TutorialProgress();

  bool IsFinished(TutorialType type) const;
  bool IsFinished(EventTutorialType type) const;
  void Finish(TutorialType type);
  void Finish(EventTutorialType type);

  // The first unfinished intro tutorial; one past Booster once that is finished.
  TutorialType Current() const;

 private:
  std::map<int, bool> _introTutorials;
  std::map<int, bool> _eventTutorials;
};

}  // namespace game
