/*
 * Runs tweens and sequences. A Tween is a handle to a shared state, which the constructor hands to
 * the scheduler. Each frame the scheduler adds the time passed and calls Seek with the total,
 * which starts the tween, applies the eased progress and completes it. A sequence is a tween with
 * steps; these are stopped for the scheduler and driven by the Seek of their parent. Callbacks may
 * kill or restart tweens at any moment, so Seek checks for that after each of them.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/run.h"
#include "engine/core/time.h"

namespace engine {

struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Only compared in KillAll and not followed; targetLife tells whether the target still lives.
  const Object* target = nullptr;
  CancellationToken targetLife;
  CancellationToken token;
  CancellationToken awaiterToken;
  // Called once, after the delay. The function it returns is kept through rewinds, so a restart
  // replays that one.
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  Ease ease = Ease::OutQuad;
  std::optional<LoopType> loop;
  float duration = 0;
  float distance = 0;
  float delay = 0;
  double elapsed = 0;
  int laps = 0;
  // How often it was killed or restarted, by which Seek can tell that a callback has stepped in.
  unsigned interruptions = 0;
  bool isUnscaled = false;
  bool isPlaying = false;
  // Apart from isPlaying, because a stopped tween stays in the list until the end of the update
  // and must not be added twice if restarted before then.
  bool isListed = false;
  bool hasStarted = false;
  bool hasCompleted = false;

  bool IsRunning() const {
    return isPlaying && !targetLife.IsCancelled() && !token.IsCancelled() &&
           !awaiterToken.IsCancelled();
  }

  void Stop() {
    isPlaying = false;
    ++interruptions;
  }

  // That isPlaying is false does not count, since the steps of a sequence are stopped and still
  // get sought.
  bool WasOverruledSince(unsigned seen) const {
    return interruptions != seen || hasCompleted || targetLife.IsCancelled();
  }

  void RenewTargets() {
    targetLife = targetLife.Renewed();
    for (Step& step : steps) step.tween->RenewTargets();
  }

  // The old awaiter's token goes too, or its cancellation would stop the new run.
  void Rewind() {
    elapsed = 0;
    laps = 0;
    hasStarted = hasCompleted = false;
    awaiterToken = {};
    for (Step& step : steps) step.tween->Rewind();
  }

  void Seek(double time) {
    const unsigned seen = interruptions;
    time -= delay;
    // During the delay nothing happens, not even onStart.
    if (time < 0 || WasOverruledSince(seen)) return;
    if (!std::exchange(hasStarted, true) && onStart) onStart();
    if (WasOverruledSince(seen)) return;
    if (begin) apply = std::exchange(begin, nullptr)();
    // A duration of 0 is over at once and so never reaches the division in Progress.
    const bool isOver = !loop && time >= duration;
    if (apply) apply(isOver ? 1 : Eased(ease, Progress(time)));
    // At the end the steps get infinity, so that each completes even if rounding would leave it
    // just short.
    if (!steps.empty()) SeekSteps(isOver ? INFINITY : time, seen);
    if (!isOver || WasOverruledSince(seen)) return;

    // Set before the callback, so that a Restart from within it is not undone here.
    hasCompleted = true;
    isPlaying = false;
    if (onComplete) onComplete();
  }

  // A looping sequence finishes its steps and plays them again from their first values.
  void SeekSteps(double time, unsigned seen) {
    const auto seekEach = [&](double inLap) {
      for (Step& step : steps) {
        if (!WasOverruledSince(seen)) step.tween->Seek(inLap - step.at);
      }
    };
    // With a duration of 2 and one lap done, a time of 4.5 finishes the steps, rewinds them, and
    // seeks them at 0.5 of the next lap.
    if (loop && time >= (laps + 1) * double{duration}) {
      seekEach(INFINITY);
      if (WasOverruledSince(seen)) return;
      for (Step& step : steps) step.tween->Rewind();
      ++laps;
    }
    seekEach(time - laps * double{duration});
  }

  float Progress(double time) const {
    const double along = time / duration;
    // Up and down over two durations: with a duration of 4, a time of 5 gives 0.75, where the
    // plain loop gives 0.25.
    if (loop == LoopType::Yoyo) return static_cast<float>(1 - std::abs(1 - std::fmod(along, 2)));
    return static_cast<float>(std::fmod(along, 1));
  }
};

Tween::Tween(const Object& target, float seconds, std::function<Apply()> begin, float distance)
    : _state(std::make_shared<TweenState>()) {
  _state->target = &target;
  _state->targetLife = target.DestroyToken();
  _state->duration = seconds;
  _state->distance = distance;
  _state->begin = std::move(begin);
  RunLocal<TweenScheduler>().Play(_state);
}

Tween Tween::Ease(engine::Ease ease) {
  _state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) {
  _state->delay = seconds;
  return *this;
}

Tween Tween::LoopForever(LoopType type) {
  _state->loop = type;
  return *this;
}

Tween Tween::Unscaled() {
  _state->isUnscaled = true;
  return *this;
}

// Reads the seconds given as a speed: a distance of 300 at 100 takes 3 seconds. Do this before
// inserting the tween into a sequence, which reads the duration at that moment.
Tween Tween::SpeedBased() {
  _state->duration = _state->distance / _state->duration;
  return *this;
}

Tween Tween::Until(CancellationToken token) {
  _state->token = std::move(token);
  return *this;
}

// The registered copy keeps the state alive while it waits, paused, for a Restart by its id.
Tween Tween::Id(const std::string& id) {
  RunLocal<TweenScheduler>()._byId.emplace(id, *this);
  return Pause();
}

Tween Tween::OnStart(std::function<void()> callback) {
  _state->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
  _state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(Tween step) { return Insert(_state->duration, std::move(step)); }

// Starts together with the step added last: after appending 2 seconds to an empty sequence,
// joining 3 puts both at 0 and makes it 3 long.
Tween Tween::Join(Tween step) {
  return Insert(_state->steps.empty() ? 0 : _state->steps.back().at, std::move(step));
}

Tween Tween::AppendInterval(float seconds) {
  _state->duration += seconds;
  return *this;
}

Tween Tween::Insert(float at, Tween step) {
  // Or the scheduler would drive the step as well as the sequence.
  step.Pause();
  _state->duration = std::max(_state->duration, at + step._state->delay + step._state->duration);
  _state->steps.push_back({at, std::move(step._state)});
  return *this;
}

bool Tween::IsPlaying() const { return _state && _state->IsRunning(); }

Tween Tween::Pause() {
  Kill();
  return *this;
}

void Tween::Restart() {
  // Counts as an interruption, so a Seek of this tween that is still under way gives up instead of
  // going on with the rewound state.
  _state->Stop();
  _state->Rewind();
  _state->RenewTargets();
  RunLocal<TweenScheduler>().Play(_state);
}

void Tween::Kill() {
  if (_state) _state->Stop();
}

void Tween::Complete() {
  if (!_state || !_state->isPlaying) return;
  // Keeps the state alive if a callback drops this handle.
  const std::shared_ptr<TweenState> state = _state;
  // A tween cut short by the pool still has a target to tidy up.
  state->RenewTargets();
  // A loop has no end to seek to, so it is taken off for the jump and put back for a later
  // restart.
  const auto loop = std::exchange(state->loop, std::nullopt);
  state->Seek(INFINITY);
  state->loop = loop;
}

Wait Tween::Await(CancellationToken token) {
  // The wait carries no token of its own: a cancelled one kills the tween and so ends it normally.
  _state->awaiterToken = std::move(token);
  // Ends on completion, a kill or any cancelled token, and holds the state itself, so the handle
  // may go.
  return WaitUntil([state = _state] { return !state->IsRunning(); });
}

void TweenScheduler::Update() {
  const float scaled = Time::Delta();
  const float unscaled = Time::UnscaledDelta();
  // By index, because callbacks start tweens.
  for (std::size_t i = 0; i < _playing.size(); ++i) {
    // The reference outlasts a growing list, because the list holds pointers and nothing is
    // removed before the loop ends.
    TweenState& tween = *_playing[i];
    if (!tween.IsRunning()) continue;
    tween.elapsed += tween.isUnscaled ? unscaled : scaled;
    bool hasThrown = true;
    Guarded([&] {
      tween.Seek(tween.elapsed);
      hasThrown = false;
    });
    // Or it would throw in every frame, and whoever awaits it would wait for ever.
    if (hasThrown) tween.Stop();
  }
  std::erase_if(_playing, [](const std::shared_ptr<TweenState>& tween) {
    // A tween ended by a token is marked as stopped here too.
    tween->isListed = tween->isPlaying = tween->IsRunning();
    return !tween->isListed;
  });
}

void TweenScheduler::KillAll(const Object& target) {
  for (const auto& tween : _playing) {
    // Only marks the tween; Update removes it, so a callback may call this while the list is being
    // walked.
    if (tween->target == &target) tween->Stop();
  }
}

void TweenScheduler::Restart(const std::string& id) {
  for (auto [at, end] = _byId.equal_range(id); at != end; ++at) at->second.Restart();
}

void TweenScheduler::Kill(const std::string& id) {
  for (auto [at, end] = _byId.equal_range(id); at != end; ++at) at->second.Kill();
}

void TweenScheduler::Play(const std::shared_ptr<TweenState>& tween) {
  tween->isPlaying = true;
  if (!std::exchange(tween->isListed, true)) _playing.push_back(tween);
}

}  // namespace engine
