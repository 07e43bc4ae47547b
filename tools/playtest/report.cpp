/*
 * Reads a mode's numeric arguments and turns its failures into printed `failed` lines and one
 * flag, which nothing here clears again.
 */
#include "playtest/report.h"

#include <charconv>
#include <stdexcept>

namespace playtest {

int NumberArgument(const Arguments& arguments, std::size_t index, int fallback) {
  if (index >= arguments.size()) return fallback;
  const std::string& text = arguments[index];
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that doesn't fit, so "12x" fails on `end`; an empty
  // text gives an error, and "-3" parses but falls to the sign check.
  if (error != std::errc{} || end != text.data() + text.size() || number < 0) {
    throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
  }
  return number;
}

void Report::Fail(std::string_view reason) {
  Figure("failed", reason);
  _hasFailed = true;
}

void Report::Require(bool holds, std::string_view reasonIfNot) {
  if (!holds) Fail(reasonIfNot);
}

void Report::TakeErrors(const std::vector<std::string>& errors) {
  Figure("errors", errors.size());
  for (const std::string& error : errors) Fail(error);
}

}  // namespace playtest
