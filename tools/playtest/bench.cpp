/*
 * Measures the game's memory, frame cost, start-up time and save writes, and holds the results
 * against upper marks. RunBench runs the parts in table order, or just the one that is named. Each
 * part makes its own window or session, so no game state passes from one part to the next. Frames
 * and saves are timed in turn with a bare SDL or SQLite reference and judged by the ratio of the
 * medians, so the machine's own speed largely cancels out.
 */
#include "playtest/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "game/game_manager.h"
#include "game/progress/tutorial/intro_chain.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/pop_up.h"
#include "playtest/bench_references.h"
#include "playtest/bench_scene.h"
#include "playtest/newcomer.h"

namespace playtest {
namespace {

using namespace bench;
using namespace engine;

constexpr double kFrameSeconds = 1 / 60.0;

// A game with sound, on a finished save, that fails the report with its error lines.
class BenchSession : public Session {
 public:
  // The save is prepared here but the game is not started, so the caller decides what is measured
  // before the start.
  explicit BenchSession(Report& report)
      : Session({.soundOutput = SoundOutput::Speakers}), _report(report) {
    BusiestScene::Prepare(*this);
  }
  // Runs before the base class is torn down, so the error list still exists and holds everything
  // logged until the session's end. The report has to outlive the session.
  ~BenchSession() {
    for (const std::string& error : errors) _report.Fail(error);
  }

 private:
  Report& _report;
};

std::unique_ptr<Surface> NewWindow() {
  const glm::ivec2 size = Device{}.screenSize;
  return Surface::Offscreen(size.x, size.y);
}

void Figure(const Report& report, std::string_view name, double value) {
  report.Figure(name, fmt::format("{:.3f}", value));
}

// The figure is written before the check, so a missed mark still shows its value. A value equal to
// the mark passes.
void Mark(Report& report, std::string_view name, double value, double most) {
  Figure(report, name, value);
  report.Require(value <= most, fmt::format("{} is over its mark of {}", name, most));
}

// A fever every ten minutes, and a newcomer's play in between. Drawing all of it would take hours.
void PlayAnHour(Session& session, BusiestScene& scene, Surface& window) {
  constexpr int kMinutesPerFever = 10;
  Newcomer newcomer(session);
  // Minutes 0, 10, 20, 30, 40 and 50 are fevers, and the other 54 are the newcomer's.
  for (int minute = 0; minute < 60; ++minute) {
    if (minute % kMinutesPerFever == 0) {
      scene.Play(60);
    } else {
      // The condition never holds, so no goal can cut the minute short.
      newcomer.PlayUntil([] { return false; }, 1);
    }
    // One frame is drawn per minute of play, 60 in an hour, so what drawing allocates shows up in
    // the readings too.
    DrawFrame(session, window);
  }
}

// Every reading of the game has the empty window's memory taken off, so the window has to be drawn
// and measured before the session exists.
void MeasureMemory(Report& report) {
  constexpr int kFrames = 120;
  constexpr int kHours = 8;
  const auto window = NewWindow();
  for (int frame = 0; frame < kFrames; ++frame) DrawEmptyFrame(*window);
  const double empty = ResidentMegabytes();
  Figure(report, "memory_mb_empty_window", empty);

  BenchSession session(report);
  BusiestScene scene(session);
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.Stir();
    DrawFrame(session, *window);
  }
  // The peak, so that what is only needed while loading counts too.
  Mark(report, "memory_mb_over_empty_window", PeakResidentMegabytes() - empty, 100);

  std::vector<double> afterHour;
  for (int hour = 0; hour < kHours; ++hour) {
    PlayAnHour(session, scene, *window);
    afterHour.push_back(ResidentMegabytes() - empty);
  }
  Figure(report, "memory_mb_first_hour", afterHour.front());
  Figure(report, "memory_mb_eighth_hour", afterHour.back());
  // Growth is counted from the end of the first hour, so what fills up during that hour is not
  // taken for a leak. From 80 MB to 81 MB is 1.25 percent, which passes.
  Mark(report, "memory_growth_percent", (afterHour.back() / afterHour.front() - 1) * 100, 2);
}

// Opens each list that has a button, one at a time, and keeps the highest count over 30 frames of
// each. The scene is stirred only before a list opens, so no taps are sent to the tomb while it is
// up.
int MostDrawCallsWithAListOpen(Session& session, BusiestScene& scene, Surface& window) {
  constexpr int kFrames = 30;
  int most = 0;
  for (game::PopUp* popUp : game::TutorialManager::Instance()->introChain->guide->popUps) {
    if (!popUp->openButton) continue;
    scene.Stir();
    session.Tap(popUp->openButton->GetNode());
    // Without this check, a tap that missed would quietly measure the bare field instead of the
    // list.
    if (!popUp->IsOpen()) throw std::runtime_error(popUp->GetNode().name + " did not open");
    for (int frame = 0; frame < kFrames; ++frame) {
      most = std::max(most, DrawFrame(session, window).drawCalls);
    }
    popUp->Close();
    session.Seconds(1);
  }
  return most;
}

// The game's frames and the reference's take turns, so that a busy machine slows both alike.
void MeasureFrames(Report& report) {
  // Long enough for every skill and for the start of another fever.
  constexpr int kFrames = 1500;
  const auto window = NewWindow();
  BareFrame bareFrame(*window);
  BenchSession session(report);
  BusiestScene scene(session);
  // This first frame is left out of the samples, along with whatever is set up on first drawing.
  DrawFrame(session, *window);

  // The first list holds CPU seconds of this thread; the other two hold wall seconds up to the
  // finished picture, so only those two are compared with each other.
  std::vector<double> own, whole, reference;
  int drawCalls = 0;
  int quads = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.Stir();
    const FrameCost cost = DrawFrame(session, *window);
    own.push_back(cost.own.cpuSeconds);
    whole.push_back(cost.whole.wallSeconds);
    drawCalls = std::max(drawCalls, cost.drawCalls);
    quads = std::max(quads, cost.quads);

    const Stopwatch watch;
    bareFrame.Draw();
    reference.push_back(watch.Elapsed().wallSeconds);
  }
  report.Figure("frame_quads", quads);
  Figure(report, "frame_ms", Median(whole) * 1000);
  Figure(report, "frame_reference_ms", Median(reference) * 1000);
  // At 0.9 the game may take nine tenths of the reference's time: 4.5 ms against 5 ms just passes.
  Mark(report, "frame_vs_reference", Median(whole) / Median(reference), 0.9);
  Figure(report, "frame_cpu_share_median", Median(own) / kFrameSeconds);
  // With 1500 samples the index is ceil(0.99 * 1499) = 1485, so the 14 slowest frames are let off.
  // A share of 0.1 is about 1.67 ms of CPU time per frame.
  Mark(report, "frame_cpu_share_p99", Percentile(own, 0.99) / kFrameSeconds, 0.1);
  Mark(report, "draw_calls",
       std::max(drawCalls, MostDrawCallsWithAListOpen(session, scene, *window)), 40);
}

// A frame counts as a sixtieth of a second at least, because a player's window waits that long.
double SecondsToStart(Report& report) {
  const auto window = NewWindow();
  BenchSession session(report);
  session.Launch();
  DrawFrame(session, *window);
  // The clock starts only once the stage is loading; the frames before that are not counted.
  session.RunUntil([] { return Stage::Current().IsLoading(); });
  // Because of the floor, 24 frames already add up to 400 ms, however fast each one was drawn.
  double seconds = 0;
  while (!Stage::Current().Find<game::GameManager>()) {
    seconds += std::max(DrawFrame(session, *window).whole.wallSeconds, kFrameSeconds);
  }
  return seconds;
}

// Each start has a new window and session. The median of five is the third fastest, so two slow
// starts do not spoil the result.
void MeasureStartUp(Report& report) {
  constexpr int kStarts = 5;
  std::vector<double> seconds;
  for (int start = 0; start < kStarts; ++start) seconds.push_back(SecondsToStart(report));
  Mark(report, "startup_ms", Median(seconds) * 1000, 400);
}

// The change is a late balance, the longest value that is saved often.
void MeasureSaveWrites(Report& report) {
  constexpr int kRounds = 200;
  constexpr int kWrites = 250;
  constexpr char kKey[] = "Fish";
  constexpr int kGroups = 20;
  // Both lists are filled before the watches start. The reference gets finished text, while the
  // game is handed numbers and pays for whatever it does to store them.
  std::vector<std::vector<int>> balances;
  std::vector<std::string> texts;
  for (int i = 0; i < kWrites; ++i) {
    // Twenty equal numbers from 100 to 349, always three digits, so every text is 81 characters
    // long and differs from the one written before it.
    balances.emplace_back(kGroups, 100 + i);
    texts.push_back(fmt::format("[{}]", fmt::join(balances.back(), ",")));
  }

  BenchSession session(report);
  BareSave bareSave(session.host.device.dataFolder / "bare.db");
  session.Start();
  std::vector<double> game, reference;
  for (int round = 0; round < kRounds; ++round) {
    const Stopwatch gameWatch;
    for (const std::vector<int>& balance : balances) SaveFile().Set(kKey, balance);
    // CPU time per write, averaged over the 250 writes of a round; time spent waiting for the disk
    // is not in it.
    game.push_back(gameWatch.Elapsed().cpuSeconds / kWrites);

    const Stopwatch referenceWatch;
    for (const std::string& text : texts) bareSave.Put(kKey, text);
    reference.push_back(referenceWatch.Elapsed().cpuSeconds / kWrites);
  }
  Figure(report, "save_write_us", Median(game) * 1e6);
  Figure(report, "save_write_reference_us", Median(reference) * 1e6);
  Mark(report, "save_write_vs_sqlite", Median(game) / Median(reference), 1.5);
}

}  // namespace

// Only the first argument is read, and without one all parts run. An unknown name matches no part,
// which fails the report with the list of names. The sound driver has to be chosen before the
// first session opens a sound device.
void RunBench(const Arguments& arguments, Report& report) {
  // Sound is decoded and mixed as for a player, but goes nowhere.
  setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
  // Memory comes first, while the process has no freed pages to reuse.
  constexpr std::pair<std::string_view, void (*)(Report&)> kParts[] = {{"memory", MeasureMemory},
                                                                       {"frames", MeasureFrames},
                                                                       {"startup", MeasureStartUp},
                                                                       {"save", MeasureSaveWrites}};
  bool hasMeasured = false;
  for (const auto& [name, measure] : kParts) {
    if (!arguments.empty() && arguments.front() != name) continue;
    measure(report);
    hasMeasured = true;
  }
  report.Require(hasMeasured, "the parts are memory, frames, startup and save");
}

}  // namespace playtest
