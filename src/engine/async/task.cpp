/*
 * Registers coroutines as they start, tests what they wait for and destroys them once they are
 * done. A call to a coroutine enters a TaskState through Begin and runs the body at once, up to
 * its first unready wait. Pump tests the waits of its phase, resumes the tasks that are ready, and
 * then removes those that are done. The state is shared with Task handles and with the waits of
 * other tasks, so it can outlive the coroutine.
 */
#include "engine/async/task.h"

#include <optional>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/run.h"
#include "engine/core/time.h"

namespace engine {

struct TaskState : std::enable_shared_from_this<TaskState> {
  std::coroutine_handle<> coroutine;
  CancellationToken owner;
  // Points into the suspended coroutine, where the awaited Wait lives until the task resumes.
  const Wait* wait = nullptr;
  // The wait's, kept here so that a pump of another phase need not look into the coroutine.
  TaskPhase phase = TaskPhase::Update;
  bool isDone = false;
  // Closed when the task ends early, which cancels whoever awaits it.
  CancellationSource completion;
  bool isAwaited = false;

  // Unlike return_void, this closes completion, so an awaiting task gets Cancelled instead of
  // going on.
  void Abandon() {
    isDone = true;
    completion.Close();
  }
};

namespace {

// Pump counts a pass before it steps the tasks, so a wait made during a pass lasts until the next
// one.
Wait NextPass(TaskPhase phase, CancellationToken token) {
  const TaskScheduler& scheduler = RunLocal<TaskScheduler>();
  return {[&scheduler, phase, pass = scheduler.Passes(phase)] {
            return scheduler.Passes(phase) != pass;
          },
          std::move(token), phase};
}

}  // namespace

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return {std::move(condition), std::move(token)};
}

Wait Delay(float seconds, CancellationToken token) {
  return {[end = Time::Now() + seconds] { return Time::Now() >= end; }, std::move(token)};
}

Wait NextFrame(CancellationToken token) {
  return {[frame = Time::Frame()] { return Time::Frame() != frame; }, std::move(token)};
}

Wait NextPhysicsStep(CancellationToken token) {
  return NextPass(TaskPhase::PhysicsStep, std::move(token));
}

Wait EndOfFrame(CancellationToken token) {
  return NextPass(TaskPhase::EndOfFrame, std::move(token));
}

TaskState& Task::promise_type::Begin(const Object& owner) {
  // Growing the vector moves only the pointers, so references to states stay valid while tasks
  // start tasks.
  TaskState& state = *RunLocal<TaskScheduler>()._tasks.emplace_back(std::make_shared<TaskState>());
  state.owner = owner.DestroyToken();
  return state;
}

Task Task::promise_type::get_return_object() {
  _state.coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
  return Task(_state.shared_from_this());
}

void Task::promise_type::return_void() { _state.isDone = true; }

void Task::promise_type::unhandled_exception() {
  _state.Abandon();
  try {
    throw;
  } catch (const Cancelled&) {
  } catch (const FatalError&) {
    // Held back, so that a Pump under way still steps the other tasks.
    RunLocal<TaskScheduler>()._fatalError = std::current_exception();
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
  }
}

void Task::promise_type::Suspend(const Wait& wait) {
  _state.wait = &wait;
  _state.phase = wait.Phase();
}

bool Task::IsDone() const { return _state->isDone; }

Wait Task::operator co_await() const {
  _state->isAwaited = true;
  return {[state = _state] { return state->isDone; }, _state->completion.Token()};
}

void TaskScheduler::Pump(TaskPhase phase) {
  ++_passes[static_cast<int>(phase)];
  // By index, because tasks start tasks.
  for (std::size_t i = 0; i < _tasks.size(); ++i) Step(*_tasks[i], phase);

  // A task that awaits another is the older of the two, so it needs a second look to go on in the
  // same frame.
  for (bool hasFreedAWaiter = true; hasFreedAWaiter;) {
    hasFreedAWaiter = false;
    std::erase_if(_tasks, [&](const std::shared_ptr<TaskState>& task) {
      if (!task->isDone) return false;
      // Waits on a task belong to the Update phase, so after another phase the waiter goes on in
      // the next Update.
      hasFreedAWaiter |= task->isAwaited && phase == TaskPhase::Update;
      task->coroutine.destroy();
      return true;
    });
    for (std::size_t i = 0; hasFreedAWaiter && i < _tasks.size(); ++i) Step(*_tasks[i], phase);
  }
  if (_fatalError) std::rethrow_exception(std::exchange(_fatalError, nullptr));
}

void TaskScheduler::Clear() {
  for (const auto& task : std::exchange(_tasks, {})) task->coroutine.destroy();
}

void TaskScheduler::Step(TaskState& task, TaskPhase phase) {
  if (task.isDone || task.phase != phase) return;
  // Tested before the condition, which may refer to the owner.
  if (task.owner.IsCancelled()) return task.Abandon();
  std::optional<bool> isReady;
  Guarded([&] { isReady = task.wait->await_ready(); });
  // Empty when the condition threw, which Guarded has logged.
  if (!isReady.has_value()) return task.Abandon();
  if (*isReady) task.coroutine.resume();
}

}  // namespace engine
