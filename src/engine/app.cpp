#include "engine/app.h"

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/host/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_device.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer_router.h"

namespace engine {
namespace {

struct CurrentApp {
  App* app = nullptr;
};

}  // namespace

App::App(Host& host)
    : _host(host),
      _save(std::make_unique<KeyValueStore>(host.GetDevice().dataFolder / "save.db")),
      _preferences(std::make_unique<KeyValueStore>(host.GetDevice().dataFolder / "preferences.db")),
      _sound(std::make_unique<SoundDevice>(host.GetDevice().soundOutput)) {
  RunLocal<CurrentApp>().app = this;
  random::Seed(host.GetDevice().randomSeed);
}

App::~App() {
  RunLocal<TaskScheduler>().Clear();
  Stage::Current().Clear();
}

App& App::Current() { return *RunLocal<CurrentApp>().app; }

bool App::Frame() {
  const float realSeconds = _host.AwaitFrame();
  const bool wasPaused = _isPaused;
  if (!wasPaused) Time::BeginFrame(realSeconds);

  Input::Current().BeginFrame();
  for (const HostEvent& event : _host.PollEvents(_isPaused)) {
    if (!_hasQuit) std::visit([this](const auto& happened) { Handle(happened); }, event);
  }
  Input::Current().EndEvents();
  if (_hasQuit) return false;
  if (wasPaused || _isPaused) return true;

  Stage& stage = Stage::Current();
  TaskScheduler& tasks = RunLocal<TaskScheduler>();
  stage.StepLoad();
  StepPhysics();
  stage.Update();
  tasks.Pump(TaskPhase::Update);
  RunLocal<TweenScheduler>().Update();
  stage.Animate();
  stage.LateUpdate();
  tasks.Pump(TaskPhase::EndOfFrame);
  _sound->Update(realSeconds);
  _save->RetryFailedWrites();
  _preferences->RetryFailedWrites();
  stage.EndFrame();
  if (Surface* surface = _host.GetSurface()) RunLocal<Renderer>().Draw(*surface);
  return true;
}

void App::Handle(const TouchEvent& event) {
  if (_isPaused) return;
  const bool isOverInterface = RunLocal<PointerRouter>().Route(event);
  Input::Current().Record(Touch{event.phase, event.position, isOverInterface});
}

void App::Handle(const WheelEvent& event) {
  if (!_isPaused) RunLocal<PointerRouter>().Route(event);
}

void App::Handle(const KeyEvent& event) { Input::Current().Record(event); }

void App::Handle(const TextEvent& event) { Input::Current()._typed += event.text; }

void App::Handle(LifecycleEvent event) {
  if (event == LifecycleEvent::Quit) return Quit();
  SetPaused(event == LifecycleEvent::Pause);
}

void App::SetPaused(bool isPaused) {
  if (isPaused == _isPaused) return;
  if (const auto finger = Input::Current()._finger) {
    Handle(TouchEvent{TouchPhase::Cancelled, finger->position});
  }
  _isPaused = isPaused;
  _sound->SetPaused(isPaused);
  Stage::Current().Pause(isPaused);
  if (isPaused) Checkpoint();
}

void App::Quit() {
  _hasQuit = true;
  Stage::Current().Quit();
  for (const auto& hook : _quitHooks) Guarded(hook);
  Checkpoint();
}

void App::Checkpoint() {
  _save->Checkpoint();
  _preferences->Checkpoint();
}

void App::StepPhysics() {
  for (_physicsDebt += Time::Delta(); _physicsDebt >= Time::kPhysicsStep;
       _physicsDebt -= Time::kPhysicsStep) {
    RunLocal<PhysicsWorld>().Step();
    RunLocal<TaskScheduler>().Pump(TaskPhase::PhysicsStep);
  }
  RunLocal<PhysicsWorld>().Interpolate(static_cast<float>(_physicsDebt / Time::kPhysicsStep));
}

}  // namespace engine
