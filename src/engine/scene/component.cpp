/*
 * Takes a component through its life: created once, live or not as flags and node change, ended
 * once. Other methods only set a flag and call RefreshLive(), which compares it with the last
 * state and makes the matching callback.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshLive();
}

void Component::SetActive(bool isActive) const { _node->SetActive(isActive); }

void Component::Remove() {
  if (_isEnded) return;
  End();
  Stage::Current().Bury(_node->Detach(*this));
}

void Component::Create() {
  if (_isCreated || _isEnded) return;
  _isCreated = true;
  Guarded([this] { OnCreate(); });
}

void Component::RefreshLive() {
  const bool isLive = _isCreated && !_isEnded && _isEnabled && _node->IsActiveInScene();
  if (isLive == _isLive) return;
  // Stored before the callback, so that a refresh from inside it does not call it again.
  _isLive = isLive;
  if (isLive) Stage::Current().Enlist(*this);
  Guarded([&] { isLive ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (_isEnded) return;
  _isEnded = true;
  // With _isEnded set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshLive();
  if (_isCreated) Guarded([this] { OnDestroy(); });
  _life.Close();
}

}  // namespace engine
