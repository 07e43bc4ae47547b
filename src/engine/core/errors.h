#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// The game cannot run. It ends the run, and its message is what the player reads.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For an enum value that a switch has no case for.
template <class Enum>
[[noreturn]] void ThrowOutOfRange(std::string_view parameter, Enum value) {
  throw std::out_of_range(
      fmt::format("argument '{}' is out of range: {}", parameter, static_cast<int>(value)));
}

// Runs a callback of the game. What it throws is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
  }
}

}  // namespace engine
