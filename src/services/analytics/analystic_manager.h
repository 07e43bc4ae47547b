#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/component.h"

namespace services {

// A stand-alone analytics start-up for trying the service out: it sends "GameStart", and
// "GameClear" at each press of U.
class AnalysticManager : public engine::Component {
 public:
  // While it is set and true, U is a letter and not a command.
  std::function<bool()> isTyping;

  int LastStage() const { return _lastStage; }
  // Only ever raises it.
  void SetLastStage(int stage) { _lastStage = std::max(_lastStage, stage); }

  void LogGameClear();

 protected:
  void OnStart() override;
  void Update() override;

 private:
  int _lastStage = 0;
};

}  // namespace services
