/*
 * Walks the chosen routes once per locale, each time in a fresh Session, so that no walk inherits
 * another's save. Pictures and flaws gather in one Album and error lines in one list, and the
 * report is filled after the last walk.
 */
#include "playtest/tour.h"

#include <stdexcept>

#include "playtest/tour_routes.h"
#include "playtest/tourist.h"

namespace playtest {
namespace {

constexpr const char* kLocales[] = {"en", "ko"};

}  // namespace

void RunTour(const Arguments& arguments, Report& report) {
  if (arguments.empty()) throw std::invalid_argument("name a folder for the pictures");
  Album album{.folder = arguments[0]};
  std::filesystem::create_directories(album.folder);

  std::vector<std::string> errors;
  for (const char* locale : kLocales) {
    for (const TourRoute& route : TourRoutes()) {
      if (arguments.size() > 1 && arguments[1] != route.name) continue;
      Session session(
          {.screenSize = route.screen.size, .safeArea = route.screen.SafeArea(), .locale = locale});
      // The prefix, such as en_combo, keeps the languages apart in the one folder.
      Tourist tourist(session, album, fmt::format("{}_{}", locale, route.name));
      route.walk(tourist);
      session.Quit();
      // Copied out because the session ends with this turn of the loop.
      errors.insert(errors.end(), session.errors.begin(), session.errors.end());
    }
  }

  report.Figure("pictures", album.pictures);
  report.Require(album.pictures > 0, "there is no route of that name");
  report.Figure("flaws", album.flaws.size());
  for (const auto& [flaw, picture] : album.flaws) report.Fail(fmt::format("{}: {}", picture, flaw));
  report.TakeErrors(errors);
}

}  // namespace playtest
