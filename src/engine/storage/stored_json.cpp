/*
 * Writes values as compact JSON and reads them back leniently, telling an exact reading from a
 * repaired one or none. Parse gives a discarded value for malformed text; it passes no type test,
 * so the readers return an empty Reading instead of throwing. Numbers are rounded or clamped and
 * map entries of the wrong type dropped, while a bad time or a list with a non-number gives no
 * value.
 */
#include "engine/storage/stored_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/parse.h"

namespace engine::stored_json {
namespace {

using Json = nlohmann::json;
namespace chrono = std::chrono;

template <class Number>
void AppendNumber(std::string& json, Number value) {
  char digits[32];
  json.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

Json Parse(std::string_view json) { return Json::parse(json, nullptr, /*allow_exceptions=*/false); }

// Halves round away from zero. With a range of 0 to 10, 2.5 gives 3 and 12 gives 10, both inexact.
// The clamp comes before the cast, which is undefined for a number that no int can hold.
Reading<int> NearestInt(double number, int min, int max) {
  const auto nearest =
      static_cast<int>(std::max<double>(min, std::min<double>(std::round(number), max)));
  return {nearest, nearest == number};
}

Reading<int> NearestInt(const Json& json, int min, int max) {
  return json.is_number() ? NearestInt(json.get<double>(), min, max) : Reading<int>{};
}

template <class T>
Reading<std::map<int, T>> ReadMap(std::string_view json, Json::value_t valueType) {
  const Json object = Parse(json);
  if (!object.is_object()) return {};
  std::map<int, T> values;
  for (const auto& [name, value] : object.items()) {
    const std::optional<int> key = ParseNumber<int>(name);
    if (key && value.type() == valueType) values[*key] = value.template get<T>();
  }
  // Dropped entries make the sizes differ, and so do two names that parse to the same number. Of
  // {"1":true,"2":5} ReadFlags keeps only 1, inexactly.
  return {values, values.size() == object.size()};
}

}  // namespace

void Append(std::string& json, bool value) { json += value ? "true" : "false"; }

void Append(std::string& json, int value) { AppendNumber(json, value); }

void Append(std::string& json, float value) {
  // JSON has no infinity or NaN. ReadFloat finds no number in null, so a getter gives its
  // fallback.
  if (std::isfinite(value)) return AppendNumber(json, value);
  json += "null";
}

void Append(std::string& json, const std::string& value) {
  // Unsigned, so that the bytes of UTF-8 beyond ASCII count as above '~' and go to the library,
  // which replaces invalid sequences instead of throwing.
  const auto needsEscape = [](unsigned char c) {
    return c < ' ' || c > '~' || c == '"' || c == '\\';
  };
  if (std::ranges::any_of(value, needsEscape)) {
    json += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  } else {
    json.append(1, '"').append(value).append(1, '"');
  }
}

void Append(std::string& json, WallTime value) {
  // Floor, not truncation, keeps the time of day positive before 1970: one second before it is
  // 23:59:59 on 1969-12-31.
  const auto midnight = chrono::floor<chrono::days>(value);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(value - midnight);
  json += fmt::format("\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z\"", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      time.hours().count(), time.minutes().count(), time.seconds().count());
}

void Append(std::string& json, const std::vector<int>& values) {
  json += '[';
  for (const int value : values) {
    if (json.back() != '[') json += ',';
    Append(json, value);
  }
  json += ']';
}

Reading<bool> ReadBool(std::string_view json) {
  // Exactness follows from having a value, not from its truth, so false is exact too.
  if (json == "true" || json == "false") return {json == "true"};
  const Json value = Parse(json);
  return value.is_boolean() ? Reading<bool>{value.get<bool>()} : Reading<bool>{};
}

Reading<int> ReadInt(std::string_view json, int min, int max) {
  if (const auto plain = ParseNumber<int>(json))
    return NearestInt(static_cast<double>(*plain), min, max);
  return NearestInt(Parse(json), min, max);
}

Reading<float> ReadFloat(std::string_view json) {
  const Json value = Parse(json);
  if (!value.is_number()) return {};
  const double nearest = std::clamp<double>(value.get<double>(), -FLT_MAX, FLT_MAX);
  // Compared before narrowing to float, so 0.1 counts as exact, while 1e39 is clamped to FLT_MAX
  // and does not.
  return {static_cast<float>(nearest), nearest == value.get<double>()};
}

Reading<WallTime> ReadTime(std::string_view json) {
  const Json value = Parse(json);
  if (!value.is_string()) return {};
  const auto& text = value.get_ref<const std::string&>();
  // Parts that sscanf does not reach stay 0, and a month or day of 0 fails the date check.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
              &second);
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return {};
  const WallTime time = chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) +
                        chrono::seconds(second);
  // Only a well-formed time comes out as it went in.
  std::string again;
  Append(again, time);
  // An hour of 25 on 2024-03-05 rolls over to 01:00 the next day, so the text differs and is
  // rejected.
  return again == '"' + text + '"' ? Reading<WallTime>{time} : Reading<WallTime>{};
}

Reading<std::vector<int>> ReadInts(std::string_view json) {
  const Json list = Parse(json);
  if (!list.is_array()) return {};
  Reading<std::vector<int>> reading{std::vector<int>{}};
  for (const Json& element : list) {
    const Reading<int> number = NearestInt(element, INT_MIN, INT_MAX);
    // One element that is no number voids the list: [1,2.4] gives [1,2], inexactly, but [1,"a"]
    // gives nothing.
    if (!number.value) return {};
    reading.value->push_back(*number.value);
    reading.isExact &= number.isExact;
  }
  return reading;
}

Reading<std::map<int, bool>> ReadFlags(std::string_view json) {
  return ReadMap<bool>(json, Json::value_t::boolean);
}

Reading<std::map<int, std::string>> ReadTexts(std::string_view json) {
  return ReadMap<std::string>(json, Json::value_t::string);
}

}  // namespace engine::stored_json
