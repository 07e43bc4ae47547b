#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/util/intersperse_view.h"

namespace toolkit {

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// What std::ranges lacks. The sequences returned are lazy views that can be walked any number of
// times; like the standard ones, they need a borrowed source to outlive them and keep its shape.
class EnumerableUtility {
 public:
  template <std::ranges::forward_range Range>
  static auto EmptyIfNull(Range* source) {
    using Elements =
        std::ranges::subrange<std::ranges::iterator_t<Range>, std::ranges::sentinel_t<Range>>;
    return source ? Elements(std::ranges::begin(*source), std::ranges::end(*source)) : Elements();
  }

  template <std::ranges::forward_range Range>
  static auto Intersperse(Range&& sequence, std::ranges::range_value_t<Range> value) {
    return IntersperseView(std::views::all(std::forward<Range>(sequence)), std::move(value));
  }

  // Of pointers, those that aren't null; of optionals, the values of those that have one.
  template <std::ranges::input_range Range>
  static auto WhereNotNull(Range&& source) {
    if constexpr (Optional<std::ranges::range_value_t<Range>>) {
      return WhereNotNullImpl(std::forward<Range>(source));
    } else {
      return Present(std::forward<Range>(source));
    }
  }

  // Has no value as soon as one element has none. Integers throw std::overflow_error.
  template <std::ranges::input_range Range, Optional Sum = std::ranges::range_value_t<Range>>
  static Sum NullableSum(Range&& source) {
    typename Sum::value_type sum = 0;
    for (const Sum& element : source) {
      if (!element) return std::nullopt;
      sum = CheckedAdd(sum, *element);
    }
    return sum;
  }

  template <std::ranges::forward_range Range>
  static std::string Join(Range&& texts, std::string_view separator) {
    std::string joined;
    std::string_view lead;
    for (const auto& text : texts) joined.append(std::exchange(lead, separator)).append(text);
    return joined;
  }

 private:
  template <std::ranges::input_range Range>
  static auto Present(Range&& source) {
    return std::forward<Range>(source) |
           std::views::filter([](const auto& element) { return static_cast<bool>(element); });
  }

  template <std::ranges::input_range Range>
  static auto WhereNotNullImpl(Range&& source) {
    return Present(std::forward<Range>(source)) |
           std::views::transform([](const auto& element) { return *element; });
  }

  template <std::floating_point Number>
  static Number CheckedAdd(Number a, Number b) {
    return a + b;
  }

  template <std::integral Number>
  static Number CheckedAdd(Number a, Number b) {
    Number sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("The sum is out of range");
    return sum;
  }
};

}  // namespace toolkit
