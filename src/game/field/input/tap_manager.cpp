/*
 * Reads the touches of each frame and uses them in two ways. A new touch goes to OnTouch, which
 * picks a node on the entity layer and lets its tag choose between a tomb tap, the entity's own
 * handler and a tutorial step. New and held touches also sweep up the coins around the finger.
 */
#include "game/field/input/tap_manager.h"

#include "common/event_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/field/camera/camera_manager.h"
#include "game/field/drops/drop_fish.h"
#include "game/field/entity.h"
#include "game/field/input/tags.h"
#include "game/game_manager.h"
#include "game/progress/tutorial/tutorial_manager.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr double kSecondsBetweenSweeps = 0.3;

bool TakesItsOwnTaps(const std::string& hit) {
  return hit == tag::kGhost || hit == tag::kGhostSpecialUmbrella ||
         hit == tag::kGhostSpecialMagic || hit == tag::kGraveRat;
}

void Sweep(const Touch& touch) {
  DropFish::CollectCoinsNearPosition(CameraManager::Instance()->GetPosition(touch.position));
}

}  // namespace

void TapManager::Update() {
  for (const Touch& touch : Input::Current().Touches()) {
    const bool isHeld = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    if (touch.phase == TouchPhase::Began) {
      OnTouch(touch);
      Sweep(touch);
    } else if (isHeld && Time::Now() > _nextTime) {
      Sweep(touch);
      // One timer serves all fingers. After a held sweep at 10.0 seconds the next comes only past
      // 10.3, while a new touch neither waits for the timer nor resets it.
      _nextTime = Time::Now() + kSecondsBetweenSweeps;
    }
  }
}

void TapManager::OnTouch(const Touch& touch) {
  const CameraManager& cameras = *CameraManager::Instance();
  touchVfx.Spawn(GameManager::Instance()->ParticleContainer(), cameras.GetPosition(touch.position));
  // The touch effect appears over the interface too, but the field behind it gets no tap.
  if (touch.isOverInterface) return;

  const Vec2 point = cameras.fieldCamera->ScreenToWorld(touch.position);
  const Node* hit = RunLocal<PhysicsWorld>().Pick(point, kEntityLayer);
  // A tap that hits nothing counts for the tomb.
  if (!hit || hit->tag == tag::kTomb) {
    EventManager::TriggerEvent(TombTapEventMessage{.TapAmount = tapAmount});
  } else if (TakesItsOwnTaps(hit->tag)) {
    // Needs an Entity on every node that carries one of the tags in TakesItsOwnTaps.
    hit->Get<Entity>()->OnTouch();
  } else if (hit->tag == tag::kTutorial) {
    TutorialManager::Instance()->NextStep(TutorialType::ReviveTomb, 0);
  }
}

}  // namespace game
