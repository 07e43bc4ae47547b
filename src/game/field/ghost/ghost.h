#pragma once

#include <string>

#include "game/field/entity.h"

namespace engine {
class SortingGroup;
}

namespace game {

class GhostEntityVisual;
class HeartBubble;

// DanceOff and SpecialOff are requests to leave a state, never states to be in.
enum class GhostState { CanMove, BubbleOn, DanceOn, DanceOff, SpecialOn, SpecialOff };

// A cat spirit, whose first visual is a GhostEntityVisual. It wanders while it is free, and hops on
// the spot while it is busy.
class Ghost : public Entity {
 public:
  // Carries the body, and is turned against the node to ease it in and out of its lean.
  engine::Node* rotateTransform = nullptr;
  engine::Node* bodyPivot = nullptr;
  engine::SortingGroup* sortingGroup = nullptr;

  void Initialize(int theme, const std::string& skinName);
  engine::Task OnSpawn();
  virtual void StartProcess();

  engine::Node& BodyPivot() const { return *bodyPivot; }
  void SetSortingGroup(const std::string& layer);
  void SetBubble(HeartBubble& bubble);

  void OnTouch() override;
  void OnDance() override;
  void OffDance() override;

  GhostState State() const { return _currentState; }

 protected:
  void OnCreate() override;

  // A dance overrides everything, and nothing but a dance interrupts a skill.
  void SetState(GhostState target);
  void StopMoving();

  GhostEntityVisual* _ghostVisual = nullptr;

 private:
  void LateUpdate() override;
  engine::Task Wander();
  engine::Task FlyAPath();
  engine::Task Hop();
  engine::Task SmoothRotate(bool isStart, float duration);
  engine::Task HeartTouch();

  GhostState _currentState = GhostState::CanMove;
  engine::Ref<HeartBubble> _currentBubble;
  // How much of the node's lean the body shows.
  float _rotatePercent = 1;
};

}  // namespace game
