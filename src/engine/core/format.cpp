/*
 * Builds text from a composite format and a list of arguments. FillHoles copies the plain text and
 * hands what stands between braces to FillHole, which picks the argument and passes the pattern to
 * the Write overload for its type. Finite numbers with a pattern go through Decimal, which rounds
 * and pads their written digits rather than their binary value. A format that does not fit throws
 * Mismatch from whatever depth, and FormatList turns it into an exception that quotes the whole
 * composite.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/parse.h"

namespace engine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kDefaultDecimals = 2;
constexpr std::size_t kMostDigits = 99;

// Thrown without the composite, which FormatList adds.
struct Mismatch {};

// Serves argument indices as well as digit counts, and refuses empty text, signs and numbers above
// 99.
std::size_t ParseCount(std::string_view digits) {
  const auto count = ParseNumber<std::size_t>(digits);
  if (!count || *count > kMostDigits) throw Mismatch{};
  return *count;
}

// A number as the digits that it is written with, so that 2.5 and 1.005f round up as they read.
struct Decimal {
  template <class Number>
  explicit Decimal(Number number) {
    // Fixed notation can be long: the largest double has 309 digits, and the smallest ones need
    // over 320 decimals.
    char buffer[400];
    std::to_chars_result written;
    if constexpr (std::is_integral_v<Number>) {
      written = std::to_chars(buffer, std::end(buffer), number);
    } else {
      written = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed);
    }
    isNegative = buffer[0] == '-';
    const std::string_view text(buffer + isNegative, written.ptr);
    whole = text.substr(0, text.find('.'));
    if (whole.size() < text.size()) fraction = text.substr(whole.size() + 1);
  }

  // Halves go away from zero.
  void Round(std::size_t decimals) {
    // Read before the resize cuts that digit off. 9.996 to two decimals drops the 6, carries
    // through 99 and 9, and becomes 10.00.
    bool carries = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carries && digit != digits->rend(); ++digit) {
        carries = *digit == '9';
        *digit = carries ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carries) whole.insert(0, "1");
  }

  // Trims zeros down to leastDecimals: 1.5 with the picture 0.## is padded to 1.50 and written as
  // 1.5.
  std::string Write(std::size_t leastWhole, std::size_t leastDecimals, std::size_t mostDecimals) {
    Round(mostDecimals);
    while (fraction.size() > leastDecimals && fraction.back() == '0') fraction.pop_back();
    // Judged after rounding, so -0.004 to two decimals gives 0.00 without a minus.
    const bool isZero = (whole + fraction).find_first_not_of('0') == kNone;
    return fmt::format("{}{:0>{}}{}{}", isNegative && !isZero ? "-" : "", whole, leastWhole,
                       fraction.empty() ? "" : ".", fraction);
  }

  bool isNegative;
  std::string whole;
  std::string fraction;
};

// '0' is a digit, '#' a digit if needed, and what stands before and after them is kept.
std::string WritePicture(Decimal number, std::string_view picture) {
  const std::size_t first = picture.find_first_of("0#");
  if (first == kNone) throw Mismatch{};
  const std::size_t end = picture.find_last_of("0#") + 1;
  const std::string_view digits = picture.substr(first, end - first);
  if (digits.find_first_not_of("0#.") != kNone) throw Mismatch{};
  const std::string_view whole = digits.substr(0, digits.find('.'));
  // Without a point this starts at the end and is empty, where a substr from past the end would
  // throw.
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  return fmt::format("{}{}{}", picture.substr(0, first),
                     number.Write(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'),
                                  fraction.size()),
                     picture.substr(end));
}

// A pattern has no effect on text.
std::string Write(const std::string& text, std::string_view /*pattern*/) { return text; }

template <class Number>
std::string Write(Number number, std::string_view pattern) {
  // Infinity and NaN have no digits for Decimal to work on.
  if (pattern.empty() || !std::isfinite(number)) return fmt::to_string(number);
  const std::string_view count = pattern.substr(1);
  if (pattern.front() == 'D' && std::is_integral_v<Number>) {
    return Decimal(number).Write(count.empty() ? 1 : ParseCount(count), 0, 0);
  }
  if (pattern.front() == 'F') {
    const std::size_t decimals = count.empty() ? kDefaultDecimals : ParseCount(count);
    // An integer gets zeros here: 5 with F2 becomes 5.00.
    return Decimal(number).Write(1, decimals, decimals);
  }
  return WritePicture(Decimal(number), pattern);
}

std::string FillHole(std::string_view hole, const std::vector<FormatArgument>& arguments) {
  const std::size_t colon = hole.find(':');
  const std::size_t index = ParseCount(hole.substr(0, colon));
  if (index >= arguments.size()) throw Mismatch{};
  const std::string_view pattern = colon == kNone ? "" : hole.substr(colon + 1);
  return std::visit([&](const auto& value) { return Write(value, pattern); },
                    arguments[index].value);
}

std::string FillHoles(std::string_view rest, const std::vector<FormatArgument>& arguments) {
  std::string text;
  for (std::size_t brace; (brace = rest.find_first_of("{}")) != kNone;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    // Doubled braces are tested before holes, so {{{0}}} with 7 gives {7}.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const std::size_t close = rest.find('}');
    // Position 0 is a closing brace with no hole before it.
    if (close == 0 || close == kNone) throw Mismatch{};
    text += FillHole(rest.substr(1, close - 1), arguments);
    rest.remove_prefix(close + 1);
  }
  return text += rest;
}

}  // namespace

std::string FormatList(std::string_view composite, const std::vector<FormatArgument>& arguments) {
  try {
    return FillHoles(composite, arguments);
  } catch (const Mismatch&) {
    throw std::invalid_argument(fmt::format("the format \"{}\" does not fit its {} argument(s)",
                                            composite, arguments.size()));
  }
}

}  // namespace engine
