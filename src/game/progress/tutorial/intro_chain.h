#pragma once

#include <functional>

#include "common/enums.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/progress/tutorial/tutorial_guide.h"
#include "game/progress/tutorial/tutorial_type.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TaskManager;
class TutorialManager;
class TutorialObject;

// The ten intro tutorials, one after the other. An interrupted one runs again from its beginning.
class IntroChain : public engine::Component {
 public:
  // The local height to which the first fish falls.
  static constexpr float kFishLandingY = -3.4f;

  TutorialManager* director = nullptr;
  TutorialGuide* guide = nullptr;
  // For the counters, the quest box and the pop-ups.
  TaskManager* taskManager = nullptr;

  // Takes every touch on the field but those on the fish.
  engine::Node* worldBlock = nullptr;
  TutorialObject* brokenTomb = nullptr;
  // A white copy of the broken tomb, laid over it.
  engine::SpriteRenderer* brokenTombFlash = nullptr;
  TutorialObject* fish = nullptr;
  engine::SpriteRenderer* fishSprite = nullptr;

  engine::Task Run();

 private:
  engine::Task Teach(TutorialType type);
  engine::Task ReviveTomb();
  engine::Task ClickTomb();
  engine::Task Combo();
  engine::Task LevelUpTomb();
  engine::Task CreateGhost();
  engine::Task LevelUpGhost();
  engine::Task CreateDeco();
  engine::Task Achievement();
  engine::Task Costume();
  engine::Task Booster();

  engine::Task Lead(Tour tour);
  void PointOnField(const TutorialObject& target);
  GuidedPress ClaimOfQuest(int position) const;
  int Count(common::ConditionType type) const;
  std::function<bool()> PastStep(int step) const;
  std::function<bool()> PastQuest(int position) const;

  Pointer* _hand = nullptr;
};

}  // namespace game
