/*
 * Moves and animates the tutorial hand. Callers either place it themselves or start Follow, which
 * keeps it on a target frame by frame and despawns it at the end.
 */
#include "game/progress/tutorial/pointer.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/template.h"

namespace game {

using namespace engine;

void Pointer::Move(const Node& target) { Move(target.WorldPosition()); }

void Pointer::Move(Vec2 worldPosition) { GetNode().SetWorldPosition(worldPosition); }

void Pointer::Click() { animator->Play("Click"); }

void Pointer::Sliding() { animator->Play("Sliding"); }

Task Pointer::Follow(Ref<Node> target, float duration, CancellationToken token) {
  ResetDespawnTime(duration);
  SetActive(true);
  Click();
  // The end time is read again every frame, so ResetDespawnTime prolongs a running Follow: 3
  // seconds set at 0 and again at 2 end at 5.
  while (target && !token.IsCancelled() && Time::Now() < _despawnTime) {
    Move(*target);
    co_await NextFrame();
  }
  Despawn(*this);
}

void Pointer::ResetDespawnTime(float duration) { _despawnTime = Time::Now() + duration; }

// The angle is set, not added, so repeated calls don't turn the hand further.
void Pointer::FlipX() { GetNode().rotation = -90; }

void Pointer::FlipY() { GetNode().rotation = -180; }

void Pointer::InitRotation() { GetNode().rotation = 0; }

void Pointer::ChangeLayer(std::string_view layerName) {
  GetNode().layer = layerName;
  // The map must have an entry for the layer, as at() throws without one.
  sortingGroup->sortingLayer = sortingLayers.at(GetNode().layer);
}

}  // namespace game
