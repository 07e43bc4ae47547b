#include "engine/app.h"

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/host/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_walk.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_device.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer_router.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CurrentApp {
  App* app = nullptr;
};

bool SpeaksKorean(const Device& device) { return (device.locale + '_').starts_with("ko_"); }

// The save holds the player's progress, which only the player may give up.
std::unique_ptr<KeyValueStore> OpenSave(const Device& device) {
  const fs::path file = device.dataFolder / "save.db";
  try {
    return std::make_unique<KeyValueStore>(file);
  } catch (const DamagedFileError& error) {
    // The path has a line of its own, so that it is read whole, and SQLite's English reason
    // comes last, out of the way of the sentence.
    constexpr const char* kEnglish =
        "Your save is damaged:\n{}\nThe game cannot go on from it.\nNothing in it was changed.\n\n"
        "To begin anew, move the file elsewhere.\n\nReason: {}";
    constexpr const char* kKorean =
        "저장 파일이 손상되었어요:\n{}\n게임을 이어서 할 수 없어요.\n파일은 그대로 두었어요.\n\n"
        "새로 시작하려면 이 파일을\n다른 폴더로 옮겨 주세요.\n\n원인: {}";
    throw FatalError(fmt::format(fmt::runtime(SpeaksKorean(device) ? kKorean : kEnglish),
                                 file.string(), error.Reason()));
  }
}

// The preferences hold only the language and the volumes, which are soon set again.
std::unique_ptr<KeyValueStore> OpenPreferences(const Device& device) {
  const fs::path file = device.dataFolder / "preferences.db";
  try {
    return std::make_unique<KeyValueStore>(file);
  } catch (const DamagedFileError& error) {
    const fs::path aside = file.string() + ".damaged";
    try {
      // The log goes with its file; the index of shared memory is rebuilt from them.
      for (const char* part : {"", "-wal"}) {
        const fs::path piece = file.string() + part;
        if (fs::exists(piece)) fs::rename(piece, aside.string() + part);
      }
      fs::remove(file.string() + "-shm");
    } catch (const fs::filesystem_error& failure) {
      throw FatalError(
          fmt::format("{} It could not be set aside: {}", error.what(), failure.what()));
    }
    log::Warning("{} was damaged ({}); it is set aside as {}, and the settings start afresh.",
                 file.string(), error.Reason(), aside.filename().string());
    return std::make_unique<KeyValueStore>(file);
  }
}

}  // namespace

App::App(Host& host)
    : _host(host),
      _save(OpenSave(host.GetDevice())),
      _preferences(OpenPreferences(host.GetDevice())),
      _sound(std::make_unique<SoundDevice>(host.GetDevice().soundOutput)) {
  RunLocal<CurrentApp>().app = this;
  random::Seed(host.GetDevice().randomSeed);
}

App::~App() {
  // What was last seen points into the stage that is about to go.
  RunLocal<SceneWalk>().MoveOn();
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

  RunLocal<SceneWalk>().MoveOn();
  Stage& stage = Stage::Current();
  TaskScheduler& tasks = RunLocal<TaskScheduler>();
  // A fever changes the balances many times a frame, so the frame's changes are written together.
  _save->Atomically([&] {
    stage.StepLoad();
    StepPhysics();
    stage.Update();
    tasks.Pump(TaskPhase::Update);
    RunLocal<TweenScheduler>().Update();
    stage.Animate();
    stage.LateUpdate();
    tasks.Pump(TaskPhase::EndOfFrame);
  });
  _sound->Update(realSeconds);
  _save->RetryFailedWrites();
  _preferences->RetryFailedWrites();
  stage.EndFrame();
  if (Surface* surface = _host.GetSurface()) RunLocal<Renderer>().Draw(*surface);
  return true;
}

// What a tap, a pause or the quit changes reaches the save in one write, as a frame's changes do:
// a claim and the pieces it sends on their way, say, are kept together or not at all.
void App::Handle(const TouchEvent& event) {
  if (_isPaused) return;
  bool isOverInterface = false;
  _save->Atomically([&] { isOverInterface = RunLocal<PointerRouter>().Route(event); });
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
  _save->Atomically([&] { Stage::Current().Pause(isPaused); });
  if (isPaused) Checkpoint();
}

void App::Quit() {
  _hasQuit = true;
  _save->Atomically([&] {
    Stage::Current().Quit();
    for (const auto& hook : _quitHooks) Guarded(hook);
  });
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
