/*
 * Chooses a way of playing by the first command-line argument, passes it the remaining ones and
 * turns the outcome into an exit code. A missing or unknown mode prints the usage and gives 2. The
 * kModes table feeds both the lookup and the usage text.
 */
#include <cstdlib>
#include <exception>

#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/intro.h"
#include "playtest/monkey.h"
#include "playtest/report.h"
#include "playtest/tour.h"

namespace {

using namespace playtest;

struct Mode {
  std::string_view name;
  std::string_view arguments;
  std::string_view plays;
  void (*run)(const Arguments&, Report&);
};

constexpr Mode kModes[] = {
    {"intro", "[seed]", "a new game to the end of the intro tutorials", RunIntro},
    {"campaign", "[seed] [days]", "three sittings a day until the first theme is cleared",
     RunCampaign},
    {"monkey", "[seed] [minutes]", "at random, then checks that play can go on", RunMonkey},
    {"bench", "[part]", "the busiest scene, and measures speed and memory", RunBench},
    {"tour", "<folder> [route]", "through every screen, and pictures each", RunTour},
};

int PrintUsage() {
  constexpr int kUsageError = 2;
  fmt::print(stderr, "usage: playtest MODE\n");
  for (const Mode& mode : kModes) {
    fmt::print(stderr, "  {:<9}{:<18}plays {}\n", mode.name, mode.arguments, mode.plays);
  }
  return kUsageError;
}

int Play(const Mode& mode, const Arguments& arguments) {
  Report report;
  // An exception from a mode ends up in the report as a failure, and so in EXIT_FAILURE.
  try {
    mode.run(arguments, report);
  } catch (const std::exception& error) {
    report.Fail(error.what());
  }
  return report.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  for (const Mode& mode : kModes) {
    // The count is tested first because argv[1] is null without arguments. `monkey 7 3` passes on
    // 7 and 3, and `intro` alone passes an empty range.
    if (argc > 1 && mode.name == argv[1]) return Play(mode, {argv + 2, argv + argc});
  }
  return PrintUsage();
}
