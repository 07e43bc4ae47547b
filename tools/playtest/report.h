#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// What follows the mode's name on the command line.
using Arguments = std::vector<std::string>;

// The whole number at that place, or the fallback if the arguments end before it. Throws
// std::invalid_argument for anything else.
int NumberArgument(const Arguments& arguments, std::size_t index, int fallback);

// Prints a mode's figures as `name: value` lines, and remembers whether it has failed.
class Report {
 public:
  template <class T>
  void Figure(std::string_view name, const T& value) const {
    fmt::print("{}: {}\n", name, value);
  }

  void Fail(std::string_view reason);
  void Require(bool holds, std::string_view reasonIfNot);
  // Fails on each of the game's error lines.
  void TakeErrors(const std::vector<std::string>& errors);

  bool HasFailed() const { return _hasFailed; }

 private:
  bool _hasFailed = false;
};

}  // namespace playtest
