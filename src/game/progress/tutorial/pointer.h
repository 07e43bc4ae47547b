#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
class SortingGroup;
}  // namespace engine

namespace game {

// The pointing hand, with its fingertip at the node. Pooled.
class Pointer : public engine::Component {
 public:
  // The layers for a target on the field and in the interface.
  static constexpr std::string_view kFieldLayer = "Default";
  static constexpr std::string_view kInterfaceLayer = "UIfx";

  engine::Animator* animator = nullptr;
  engine::SortingGroup* sortingGroup = nullptr;
  // What it is sorted into on each of the two layers.
  std::map<std::string, std::string> sortingLayers;

  void Move(const engine::Node& target);
  void Move(engine::Vec2 worldPosition);
  void Click();
  void Sliding();

  // Taps on the target until the time is up, the target is gone or the token is cancelled, and
  // then returns to the pool.
  engine::Task Follow(engine::Ref<engine::Node> target, float duration,
                      engine::CancellationToken token = {});
  void ResetDespawnTime(float duration);

  // A quarter turn, a half turn and none.
  void FlipX();
  void FlipY();
  void InitRotation();
  void ChangeLayer(std::string_view layerName);

 private:
  double _despawnTime = 0;
};

}  // namespace game
