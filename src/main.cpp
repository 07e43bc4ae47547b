/*
 * Runs the game: Play creates the host, then the app that uses it, then the first scene, and runs
 * frames until Frame returns false, while main turns an escaping exception into a failure screen.
 */
#include <cstdlib>
#include <exception>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/host/failure_screen.h"
#include "engine/host/sdl_host.h"
#include "scenes/boot.h"

namespace {

constexpr const char* kTitle = "Mewsoleum";
constexpr const char* kDataFolderName = "mewsoleum";

void Play() {
  engine::SdlHost host(kTitle, kDataFolderName);
  engine::App app(host);
  scenes::Boot();
  while (app.Frame()) {
  }
}

}  // namespace

int main() {
  try {
    Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::log::Error("{}", error.what());
    engine::ShowFailure(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
