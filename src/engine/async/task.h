#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Thrown by a wait whose token is cancelled. A task that does not catch it ends silently.
struct Cancelled {};

// The points of a frame at which tasks resume.
enum class TaskPhase { PhysicsStep, Update, EndOfFrame };

struct TaskState;

// What a task awaits: it resumes when the condition holds, or with Cancelled.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> isOver, CancellationToken token, TaskPhase phase = TaskPhase::Update)
      : _isOver(std::move(isOver)), _token(std::move(token)), _phase(phase) {}

  bool await_ready() const { return _token.IsCancelled() || _isOver(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) const {
    task.promise().Suspend(*this);
  }
  void await_resume() const {
    if (_token.IsCancelled()) throw Cancelled{};
  }

  TaskPhase Phase() const { return _phase; }

 private:
  std::function<bool()> _isOver;
  CancellationToken _token;
  TaskPhase _phase;
};

// Tested at once, and then every frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// In scaled time.
Wait Delay(float seconds, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait NextPhysicsStep(CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});

// A coroutine that starts at once. It belongs to the object whose member it is (or to the first
// argument of a free function) and is never resumed after that is gone. Drop the Task to let it run
// on its own, or await it; if it does not run to its end, the awaiting task is cancelled.
class Task {
 public:
  class promise_type {
   public:
    template <class... Args>
    explicit promise_type(const Object& owner, const Args&...) : _state(Begin(owner)) {}

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();
    void Suspend(const Wait& wait);

   private:
    static TaskState& Begin(const Object& owner);

    TaskState& _state;
  };

  bool IsDone() const;
  Wait operator co_await() const;

 private:
  explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

  std::shared_ptr<TaskState> _state;
};

// Resumes the run's tasks, oldest first.
class TaskScheduler {
 public:
  ~TaskScheduler() { Clear(); }

  void Pump(TaskPhase phase);
  void Clear();

  // How often the phase has begun.
  std::uint64_t Passes(TaskPhase phase) const { return _passes[static_cast<int>(phase)]; }

 private:
  friend class Task;

  void Step(TaskState& task, TaskPhase phase);

  std::vector<std::shared_ptr<TaskState>> _tasks;
  std::uint64_t _passes[3] = {};
  // A FatalError that has left a task, to be thrown by the next Pump.
  std::exception_ptr _fatalError;
};

}  // namespace engine
