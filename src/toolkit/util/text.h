#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Without the white space at both ends.
std::string_view Trim(std::string_view text);
// With each of `characters` removed wherever it stands.
std::string Without(std::string_view text, std::string_view characters);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

// Reads alike in every locale. Throws std::invalid_argument unless the whole text, apart from
// white space round it, is a number that the type can hold.
template <typename Number>
Number ParseNumber(std::string_view text) {
  std::string_view digits = Trim(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number number{};
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  if (error != std::errc() || end != last) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the right kind");
  }
  return number;
}

}  // namespace toolkit
