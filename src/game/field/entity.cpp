/*
 * Hands each call to the visuals in list order. A gradual spawn waits for each visual's entrance
 * and then 0.3 seconds before starting the next.
 */
#include "game/field/entity.h"

#include "game/field/entity_visual.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSecondsBetweenVisuals = 0.3f;

}  // namespace

Task Entity::Spawn(bool immediately, bool active) {
  // Set before the first wait, so the entity counts as active while still appearing. A gradual
  // spawn ignores `active`.
  _isActive = active || !immediately;
  for (EntityVisual* visual : visuals) {
    if (immediately) {
      visual->SetActive(active);
    } else {
      co_await visual->OnSpawn();
      co_await Delay(kSecondsBetweenVisuals);
    }
  }
}

void Entity::OnTouch() {
  for (EntityVisual* visual : visuals) visual->OnTouch();
}

void Entity::OnDance() {
  for (EntityVisual* visual : visuals) {
    if (visual->IsLive()) visual->OnDance();
  }
}

void Entity::OffDance() {
  for (EntityVisual* visual : visuals) {
    if (visual->IsLive()) visual->OffDance();
  }
}

}  // namespace game
