#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

// Runs the Rig on its node as a state machine: follows each animation's `next`, `on` and `speed`.
// Triggers are dropped when it is hidden or pooled.
class Animator : public Component {
 public:
  // From the state's beginning. An unknown state is logged and ignored.
  void Play(std::string_view state);
  bool IsIn(std::string_view state) const;

  // It stays set until a state consumes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // A parameter that was never set is 1.
  void SetFloat(std::string_view name, float value);

 protected:
  void Animate() override;
  void OnDisable() override { _triggers.clear(); }
  void OnReset() override;

 private:
  Rig& GetRig() const;
  void FollowTrigger(const RigAnimation& state);
  void ApplySpeed();

  mutable Rig* _rig = nullptr;
  std::vector<std::string> _triggers;
  NameMap<float> _floats;
};

}  // namespace engine
