/*
 * Hooks the particle system on the same node at creation, so that its stop sends the node to the
 * pool, hides it or destroys it.
 */
#include "game/field/camera/particle_callback.h"

#include "engine/core/errors.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace game {

using namespace engine;

void ParticleCallback::OnCreate() {
  GetNode().Get<ParticleSystem>()->onStopped = [this] { OnStopped(); };
}

void ParticleCallback::OnStopped() {
  switch (callbackType) {
    case CallbackType::Despawn: return Despawn(*this);
    case CallbackType::Inactive: return SetActive(false);
    case CallbackType::Destroy: return GetNode().Destroy();
  }
  // Each case returns, so only an unlisted value gets here.
  ThrowOutOfRange("callbackType", callbackType);
}

}  // namespace game
