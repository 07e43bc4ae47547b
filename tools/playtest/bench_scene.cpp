/*
 * Puts the game into its heaviest state and measures single frames of it. Prepare must run while
 * the game is closed; the constructor then starts it and warms it up. After that the caller
 * alternates Stir with DrawFrame, or uses Play to pass time without drawing.
 */
#include "playtest/bench_scene.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "game/field/entity_manager.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/field/tomb/tomb.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/game_manager.h"
#include "playtest/saves.h"

namespace playtest::bench {
namespace {

using namespace engine;
using namespace game;

constexpr int kSpecialCats = 4;
constexpr int kFramesPerTap = 6;
constexpr float kWarmUpSeconds = 28;

EntityManager& Field() { return *GameManager::Instance()->entityManager; }

}  // namespace

// The game's own cost is read before the frame is submitted, the whole cost after the surface has
// finished. The whole therefore includes the own part.
FrameCost DrawFrame(Session& session, Surface& surface) {
  Renderer& renderer = RunLocal<Renderer>();
  const Stopwatch watch;
  session.Frames();
  Painter& painter = renderer.Build(surface);
  Cost own = watch.Elapsed();
  // The driver starts painting while the frame is built; that is its own work, as in Submit().
  own.cpuSeconds -= painter.StartCpuSeconds();
  renderer.Submit(surface, painter);
  surface.Finish();
  return {own, watch.Elapsed(), renderer.Stats().drawCalls, renderer.Stats().quads};
}

// The finished save is written first, since the entries after it add to it or replace its values.
void BusiestScene::Prepare(Session& session) {
  session.EditSave([](KeyValueStore& save) {
    saves::Finished(save);
    for (int id = 1; id <= kSpecialCats; ++id) save.Set(fmt::format("s_ghost_{}", id), 1);
    save.Set("CollectSpecialGhost", kSpecialCats);
    save.Set("Ticket", std::vector{999});
  });
  session.SkipTutorials();
}

BusiestScene::BusiestScene(Session& session) : _session(session) {
  session.Start();
  Play(kWarmUpSeconds);
}

void BusiestScene::Stir() {
  if (!ComboFeverManager::IsSuperFever()) Field().comboFeverManager->Super();
  // Every sixth call sends a tap, which makes ten a second at 60 frames a second.
  if (++_frames % kFramesPerTap != 0) return;
  const Vec2 tomb = _session.ScreenPoint(Field().tombManager->tomb->GetNode());
  constexpr Vec2 kFootToPaws{0, 60};
  _session.host.Send(TouchEvent{TouchPhase::Began, tomb + kFootToPaws});
  _session.host.Send(TouchEvent{TouchPhase::Ended, tomb + kFootToPaws});
}

// Measured on the game's clock, so it takes the same play time however fast the frames run.
void BusiestScene::Play(float seconds) {
  for (const double end = Time::Now() + seconds; Time::Now() < end; _session.Frames()) Stir();
}

}  // namespace playtest::bench
