#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace game {

// Drifts the clouds back and forth for ever.
class CloudMover : public engine::Component {
 public:
  std::vector<engine::Node*> clouds;
  // The x of the two ends.
  float posL = 0;
  float posR = 0;
  // The seconds that one crossing takes.
  float minSpeed = 1;
  float maxSpeed = 1;

 private:
  void OnCreate() override;
  engine::Task Drift(engine::Node* cloud);
};

}  // namespace game
