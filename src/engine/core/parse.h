#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

// Nothing unless the whole text is a number that the type can hold. Reads alike in every locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace engine
