#pragma once

#include <array>
#include <functional>

#include "engine/async/task.h"
#include "engine/scene/template.h"

namespace audio {
class AudioObject;
}
namespace engine {
class ParticleSystem;
class SortingGroup;
}  // namespace engine

namespace game {

class Ghost;

// The arrival of a new cat spirit: a wisp leaves the tomb's fish, and the camera flies with it to
// where the cat appears.
class SpawnCutScene : public engine::Component {
 public:
  struct Effects {
    engine::Template<engine::ParticleSystem> gain;
    engine::Template<engine::ParticleSystem> move;
    engine::Template<engine::ParticleSystem> pop;
  };

  engine::Node* spawnPivot = nullptr;
  // The glow of the tomb's fish, which comes to the front while the wisp gathers.
  engine::SortingGroup* spawnFishParticle = nullptr;
  Effects normalEffects;
  Effects specialEffects;
  engine::Node* spawnParticleContainer = nullptr;
  engine::Template<engine::ParticleSystem> spawnAura;
  audio::AudioObject* spawnGainSfx = nullptr;
  audio::AudioObject* spawnMoveStartSfx = nullptr;
  audio::AudioObject* spawnMoveSfx = nullptr;
  audio::AudioObject* spawnPopSfx = nullptr;
  audio::AudioObject* spawnMeowSfx = nullptr;
  audio::AudioObject* spawnSwitchSfx = nullptr;

  // Hides the HUD and flies the wisp through the waypoints. A flight still under way is skipped.
  engine::Task SpawnStartProcess(bool isSpecial, std::array<engine::Vec2, 2> waypoints);
  // The flight ends at once, and its task normally.
  void Skip() { _spawnCancel.Cancel(); }

  // Pops the cat in above everything else. It stays there, in its aura, until Release.
  engine::Task Present(Ghost* ghost, bool isSpecial);
  void Release(Ghost& ghost);

 private:
  const Effects& EffectsOf(bool isSpecial) const {
    return isSpecial ? specialEffects : normalEffects;
  }

  engine::CancellationSource _spawnCancel;
};

}  // namespace game
