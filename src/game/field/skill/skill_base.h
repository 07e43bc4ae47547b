#pragma once

#include <functional>

#include "common/enums.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace audio {
class AudioObject;
}

namespace game {

// One use of a skill: n projectiles, each worth `weight` times the income of its type.
struct SkillUse {
  engine::Node* pivot = nullptr;
  common::SkillType type{};
  int n = 0;
  float weight = 0;
  std::function<bool()> isDance;
  // Whether the cat's animation has come to the moment of letting go.
  std::function<bool()> pop;
};

// What a projectile calls when it pops, with its world position.
using PopAction = std::function<void(engine::Vec2)>;

class SkillBase : public engine::Component {
 public:
  // The parent of the projectiles, which fly free of the cat.
  engine::Node* projectileContainer = nullptr;

  // The projectiles of the running use that are still to be launched.
  int Remain() const { return _remain; }
  void SetRemain(int remain) { _remain = remain; }

  // Ends when all are launched or a dance has stopped it. Those in flight pay when they pop.
  virtual engine::Task SkillProcess(SkillUse use);

 protected:
  // Takes one from Remain, unless there is none or the cat dances.
  bool TakeProjectile(const SkillUse& use);
  static PopAction PayOnPop(const SkillUse& use, audio::AudioObject& sound);

 private:
  int _remain = 0;
};

}  // namespace game
