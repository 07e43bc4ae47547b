#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState;

// A handle to a change over time; tweens.h has the kinds. A tween plays from its making, and stops
// when its target is destroyed or pooled. It can be restarted for as long as a handle is kept.
// Stopping an empty handle does nothing.
class Tween {
 public:
  // Receives the eased progress.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // `begin` runs once, when the delay is over, so that it can read the starting value. `distance`
  // is what SpeedBased() goes by.
  Tween(const Object& target, float seconds, std::function<Apply()> begin, float distance = 0);

  // The default is OutQuad.
  Tween Ease(engine::Ease ease);
  Tween Delay(float seconds);
  Tween LoopForever(LoopType type = LoopType::Restart);
  Tween Unscaled();
  // Reads the duration it was made with as units a second.
  Tween SpeedBased();
  // Kills it at its next update once the token is cancelled.
  Tween Until(CancellationToken token);
  // Files it, paused, for tween::Restart(id).
  Tween Id(const std::string& id);
  Tween OnStart(std::function<void()> callback);
  Tween OnComplete(std::function<void()> callback);

  // For a tween::Sequence: after all that it holds so far, or together with the last one added.
  Tween Append(Tween step);
  Tween Join(Tween step);
  Tween AppendInterval(float seconds);

  bool IsPlaying() const;
  Tween Pause();
  void Restart();
  // Stops where it is.
  void Kill();
  // Stops a playing tween in its final state.
  void Complete();

  // Ends normally when the tween has completed or was killed, also by the token.
  Wait Await(CancellationToken token = {});
  Wait operator co_await() { return Await(); }

 private:
  Tween Insert(float at, Tween step);

  std::shared_ptr<TweenState> _state;
};

// Advances the run's tweens.
class TweenScheduler {
 public:
  void Update();
  void KillAll(const Object& target);
  void Restart(const std::string& id);
  void Kill(const std::string& id);

 private:
  friend class Tween;

  void Play(const std::shared_ptr<TweenState>& tween);

  std::vector<std::shared_ptr<TweenState>> _playing;
  std::multimap<std::string, Tween> _byId;
};

}  // namespace engine
