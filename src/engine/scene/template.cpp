/*
 * Builds nodes and pools those made by Spawn: Despawn parks them under the stage's inactive spares
 * root, and a later Spawn moves the oldest back.
 */
#include "engine/scene/template.h"

#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace engine {

Node& Blueprint::Instantiate(Node& parent, std::optional<Vec2> worldPosition) {
  Node& node = parent.AddChild("Instance");
  // Held back so that Awaken creates the components only when the build is done.
  node._isAwake = false;
  _build(node);
  // Taken before the world position, so that spares return to the built pose.
  _builtPose = {node.position, node.rotation, node.scale, node.IsActive()};
  if (worldPosition) node.SetWorldPosition(*worldPosition);
  if (parent._isAwake) node.Awaken();
  return node;
}

Node& Blueprint::Spawn(Node& parent, std::optional<Vec2> worldPosition) {
  while (!_spares.empty() && !_spares.front().node) _spares.pop_front();
  // A spare rests until the next frame, because the code that returned it may still be running.
  if (_spares.empty() || _spares.front().returnedInFrame == Time::Frame()) {
    // Spares queue in order of return: if the first is too fresh, so are the rest.
    Node& node = Instantiate(parent, worldPosition);
    node._pooledBy = shared_from_this();
    return node;
  }
  Node& node = *_spares.front().node;
  _spares.pop_front();
  // Set directly, so the move cannot bring it up in its old pose.
  node._isActive = false;
  node.SetParent(parent);
  node.position = _builtPose.position;
  node.rotation = _builtPose.rotation;
  node.scale = _builtPose.scale;
  if (worldPosition) node.SetWorldPosition(*worldPosition);
  node.SetActive(_builtPose.isActive);
  return node;
}

void Blueprint::Despawn(Node& node) {
  Node& spares = *Stage::Current()._spares;
  if (node.Parent() == &spares || node._isEnded) return;
  if (!node._pooledBy) return node.Destroy();
  node.SetParent(spares);
  // The move may have ended the node.
  if (node._isEnded) return;
  node.Recycle();
  node._pooledBy->_spares.push_back({node, Time::Frame()});
}

}  // namespace engine
