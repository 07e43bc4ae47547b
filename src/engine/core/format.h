#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct FormatArgument {
  template <std::integral Integer>
  FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(std::string(text)) {}

  std::variant<std::int64_t, float, double, std::string> value;
};

// Fills the holes of a text from the design data: "{0}", "{0:D2}" (at least two digits), "{0:F2}"
// (two decimals), or a picture such as "{0:00}", "{0:0.##}" and "{0: 0.00}". "{{" and "}}" are
// braces. Throws std::invalid_argument for a malformed hole or one that no argument fits.
std::string FormatList(std::string_view composite, const std::vector<FormatArgument>& arguments);

template <class... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
  return FormatList(composite, {FormatArgument(arguments)...});
}

}  // namespace engine
