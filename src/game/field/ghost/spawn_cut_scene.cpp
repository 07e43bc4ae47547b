/*
 * Plays a cat's arrival in stages. SpawnStartProcess gathers a wisp at the pivot and flies it
 * along two waypoints with the camera behind it, Present shows the ghost with its pop and aura,
 * and Release undoes what Present put on the ghost. The isSpecial flag picks the effect set
 * separately in the first two stages, so both need the same value.
 */
#include "game/field/ghost/spawn_cut_scene.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "game/field/camera/camera_manager.h"
#include "game/field/ghost/ghost.h"
#include "game/layers.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr float kBeatSeconds = 0.5f;
constexpr float kWispUnitsPerSecond = 3;
constexpr int kInFront = 2;

}  // namespace

Task SpawnCutScene::SpawnStartProcess(bool isSpecial, std::array<Vec2, 2> waypoints) {
  Skip();
  // Taken after Skip, which cancels the previous flight; a token taken earlier would be cancelled
  // along with it.
  const CancellationToken token = _spawnCancel.Token();
  const Vec2 start = spawnPivot->WorldPosition();
  CameraManager& camera = *CameraManager::Instance();
  EventManager::TriggerEvent(HideUIEventMessage{});

  // Lives outside the try so that the cleanup can reach it. It is still null when a skip comes in
  // the first beat.
  Ref<ParticleSystem> wisp;
  try {
    spawnFishParticle->order = kInFront;
    camera.FollowTarget(*spawnPivot);
    camera.Zoom(kBeatSeconds);
    co_await Delay(kBeatSeconds, token);

    wisp = EffectsOf(isSpecial).move.Spawn(*spawnParticleContainer, start);
    camera.FollowTarget(wisp->GetNode());
    spawnGainSfx->Play();
    co_await Delay(kBeatSeconds, token);

    spawnFishParticle->order = 0;
    EffectsOf(isSpecial).gain.Spawn(*spawnParticleContainer, start);
    co_await Delay(kBeatSeconds, token);

    spawnMoveStartSfx->Play();
    spawnMoveSfx->Play();
    // The number is a speed because of SpeedBased: a path of 6 units takes 2 seconds.
    co_await tween::Path(wisp->GetNode(), {waypoints[0], waypoints[1]}, kWispUnitsPerSecond,
                         {.resolution = 4})
        .SpeedBased()
        .Await(token);
  } catch (const Cancelled&) {
    // A skip while the wisp gathers would otherwise leave the fish in front.
    spawnFishParticle->order = 0;
  }
  if (wisp) Despawn(*wisp);
  spawnMoveSfx->Stop();
}

Task SpawnCutScene::Present(Ghost* ghost, bool isSpecial) {
  CameraManager::Instance()->FollowTarget(ghost->GetNode());
  spawnPopSfx->Play();
  spawnMeowSfx->Play();
  EffectsOf(isSpecial).pop.Spawn(*spawnParticleContainer, ghost->GetNode().WorldPosition());
  spawnAura.Spawn(ghost->BodyPivot());
  ghost->SetSortingGroup(kArrivalSortingLayer);
  co_await ghost->OnSpawn();
  spawnSwitchSfx->Play();
}

void SpawnCutScene::Release(Ghost& ghost) {
  // No handle to the aura is kept, so it is looked up by type below the pivot that Present spawned
  // it on.
  if (const auto* aura = ghost.BodyPivot().GetInChildren<ParticleSystem>()) Despawn(*aura);
  ghost.SetSortingGroup(kGhostSortingLayer);
}

}  // namespace game
