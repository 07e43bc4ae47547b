/*
 * Drives a game frame by frame on a scripted host that has a temporary data folder of its own.
 * Input and lifecycle events go to the host, and the frames run after them let the game respond.
 * Launch fills `_app` and Kill empties it; whatever runs frames needs it filled, while save edits
 * belong before Launch or after Quit or Kill. The folder outlasts a closed game, so the next
 * Launch goes on from the same data.
 */
#include "playtest/session.h"

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scroll_view.h"
#include "game/game_manager.h"
#include "game/progress/tutorial/tutorial_type.h"
#include "scenes/boot.h"

namespace playtest {

using namespace engine;

namespace {

Device WithOwnFolders(Device device) {
  // mkdtemp overwrites the X's in place and creates the folder, so it needs a writable string, and
  // no two sessions share a folder.
  std::string folder = std::filesystem::temp_directory_path() / "mewsoleum-playtest-XXXXXX";
  device.dataFolder = mkdtemp(folder.data());
  device.assetFolder = ShippedAssetFolder();
  return device;
}

std::map<int, bool> AllFinished(int count) {
  std::map<int, bool> flags;
  for (int kind = 0; kind < count; ++kind) flags[kind] = true;
  return flags;
}

}  // namespace

Session::Session(Device device)
    : host(WithOwnFolders(std::move(device))),
      _capture([this](log::Level level, std::string_view line) {
        // The callback uses `errors` and `onLog`, which are declared before `_capture` and so
        // outlive it. `_app` is declared after it, so lines logged while the game is torn down are
        // still caught.
        if (level == log::Level::Error) errors.emplace_back(line);
        if (onLog) onLog(line);
      }) {}

Session::~Session() {
  // The game goes first, while its data folder still exists.
  Kill();
  std::filesystem::remove_all(host.device.dataFolder);
}

void Session::EditSave(const std::function<void(KeyValueStore&)>& edit) {
  KeyValueStore save(host.device.dataFolder / "save.db");
  edit(save);
}

void Session::SkipTutorials() {
  EditSave([](KeyValueStore& save) {
    save.Set("CurrentIntroTutorial", game::kIntroTutorialCount);
    save.Set("IntroTutorial", AllFinished(game::kIntroTutorialCount));
    save.Set("EventTutorial", AllFinished(game::kEventTutorialCount));
  });
}

void Session::Launch() {
  _app.emplace(host);
  scenes::Boot();
  RunUntil([] { return !Stage::Current().IsLoading(); });
}

void Session::Start() {
  Launch();
  RunUntil([] { return Stage::Current().Find<game::GameManager>() != nullptr; });
}

void Session::Quit() {
  // Gives the game one frame to act on the event before it is destroyed. Kill alone leaves that
  // out.
  host.Send(LifecycleEvent::Quit);
  Frames();
  Kill();
}

void Session::Kill() { _app.reset(); }

void Session::Leave(std::chrono::seconds absence) {
  host.Send(LifecycleEvent::Pause);
  // The pause gets a frame of its own before the clock jumps, so the absence lies between the two
  // events.
  Frames();
  host.Skip(absence);
  host.Send(LifecycleEvent::Resume);
  Frames();
}

void Session::Frames(int count) {
  for (int i = 0; i < count; ++i) _app->Frame();
}

void Session::Seconds(float seconds) {
  // Rounds to whole frames: at 60 frames a second, 0.15 becomes 9. Zero runs none, which puts
  // Tap's press and release into one frame.
  Frames(static_cast<int>(std::round(seconds / host.frameSeconds)));
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Checks before the first frame and once more after the last, and counts game time, not real
  // time.
  for (double waited = 0; !condition(); waited += host.frameSeconds) {
    if (waited >= seconds) return false;
    Frames();
  }
  return true;
}

Vec2 Session::ScreenPoint(const Node& node) const {
  return Camera::For(node)->WorldToScreen(node.WorldTransform() * node.LocalRect().Center());
}

bool Session::CanPress(const Node& node) const {
  if (!node.IsActiveInScene()) return false;
  const Vec2 point = ScreenPoint(node);
  if (!Rect{{0, 0}, host.device.screenSize}.Contains(point)) return false;
  // The hit may be a child, such as a button's label, so the search climbs from it; a node lying
  // over this one leads up to null instead.
  const Node* hit = RunLocal<PointerRouter>().Raycast(point);
  while (hit && hit != &node) hit = hit->Parent();
  return hit != nullptr;
}

bool Session::IsInTheOpen(const Node& node) const {
  const Vec2 point = ScreenPoint(node);
  return Rect{{0, 0}, host.device.screenSize}.Contains(point) &&
         !RunLocal<PointerRouter>().Raycast(point);
}

void Session::Tap(Vec2 screenPoint) { Hold(screenPoint, 0); }

void Session::Hold(Vec2 screenPoint, float seconds) {
  host.Send(TouchEvent{TouchPhase::Began, screenPoint});
  Seconds(seconds);
  host.Send(TouchEvent{TouchPhase::Ended, screenPoint});
  Frames();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  host.Send(TouchEvent{TouchPhase::Began, from});
  for (float elapsed = 0; elapsed < seconds;) {
    Frames();
    elapsed += host.frameSeconds;
    // Clamping makes the last move land exactly on `to`, even if the frames overshoot the
    // duration.
    host.Send(TouchEvent{TouchPhase::Moved, Lerp(from, to, Clamp01(elapsed / seconds))});
  }
  Frames();
  host.Send(TouchEvent{TouchPhase::Ended, to});
  Frames();
}

bool Session::ScrollToward(const Node& node) {
  constexpr float kNotches = 2;
  const ScrollView* list = node.GetInParents<ScrollView>();
  if (!list) return false;
  // Sends a single turn and runs no frame, so a caller has to run frames and repeat it.
  const Vec2 middle = ScreenPoint(list->GetNode());
  host.Send(WheelEvent{middle, ScreenPoint(node).y > middle.y ? kNotches : -kNotches});
  return true;
}

void Session::Screenshot(const std::filesystem::path& png) {
  const glm::ivec2 size = host.device.screenSize;
  if (!_surface) _surface = Surface::Offscreen(size.x, size.y);
  RunLocal<Renderer>().Capture(png, [&](bool isWritten) {
    if (!isWritten) log::Error("could not write {}", png.string());
  });
  // Only the frame being captured is drawn to the offscreen surface; the host then gets its own
  // back.
  Surface* const usual = std::exchange(host.surface, _surface.get());
  Frames();
  host.surface = usual;
}

}  // namespace playtest
