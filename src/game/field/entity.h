#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace game {

class EntityVisual;

// Something on the field that can be shown, tapped or made to dance. It passes that on to its
// visuals.
class Entity : public engine::Component {
 public:
  std::vector<EntityVisual*> visuals;

  bool IsActive() const { return _isActive; }

  // Shows or hides it at once, or else lets its visuals appear one after the other.
  engine::Task Spawn(bool immediately, bool active);

  virtual void OnTouch();
  virtual void OnDance();
  virtual void OffDance();

 private:
  bool _isActive = false;
};

}  // namespace game
