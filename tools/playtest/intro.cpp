/*
 * Plays a fresh game with a Newcomer and fails the report if the intro tutorials take too long or
 * are over too quickly. The seed drives both the session and the player.
 */
#include "playtest/intro.h"

#include "game/progress/tutorial/tutorial_manager.h"
#include "playtest/newcomer.h"

namespace playtest {
namespace {

using namespace game;

// Long enough to learn the game, short enough for one sitting.
constexpr float kLeastMinutes = 4;
constexpr float kMostMinutes = 12;

}  // namespace

void RunIntro(const Arguments& arguments, Report& report) {
  const auto seed = static_cast<std::uint32_t>(NumberArgument(arguments, 0, 1));
  report.Figure("seed", seed);
  Session session({.randomSeed = seed});
  session.Start();

  Newcomer newcomer(session, seed);
  const bool isFinished = newcomer.FinishIntro(kMostMinutes);
  report.Figure("intro_minutes", fmt::format("{:.2f}", newcomer.MinutesPlayed()));
  // A stalled run has used up its 12 minutes, so it can't also fail the check for 4 below.
  report.Require(isFinished, fmt::format("stalled in the tutorial {}",
                                         Name(TutorialManager::Instance()->CurrentTutorial())));
  report.Require(newcomer.MinutesPlayed() >= kLeastMinutes, "the intro is over too soon");
  session.Quit();
  // Taken after Quit, so that errors raised while quitting count too.
  report.TakeErrors(session.errors);
}

}  // namespace playtest
