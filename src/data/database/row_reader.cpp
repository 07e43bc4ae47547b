/*
 * Turns the cells of a query result into checked C++ values. Read must succeed before a cell is
 * converted, and each converter finds its column by name in the current row. Integer cells pass
 * through ToInteger, lists through ToListString, and a rejected cell ends in Fail, which adds the
 * table, row and column.
 */
#include "data/database/row_reader.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "common/big_number/listed_int_expression.h"
#include "data/database/data_error.h"
#include "engine/core/parse.h"

namespace data {
namespace {

constexpr std::string_view kNoList = "NONE";

}  // namespace

void RowReader::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

RowReader::RowReader(sqlite3_stmt* statement, std::string source)
    : _statement(statement), _source(std::move(source)) {}

// The position is raised before the error check, so a failing step is reported under the row it
// was trying to reach. At the end it stays on the last row.
bool RowReader::Read() {
  const int status = sqlite3_step(_statement.get());
  if (status == SQLITE_DONE) return false;
  ++_position;
  if (status != SQLITE_ROW) {
    throw DataError(fmt::format("Design data, table {}, row {}: {}", _source, _position,
                                sqlite3_errstr(status)));
  }
  return true;
}

std::string RowReader::ToString(std::string_view column) const {
  // SQLite owns this buffer and may reuse it at the next step or conversion, hence the copy. A
  // NULL cell gives a null pointer.
  const unsigned char* cell = sqlite3_column_text(_statement.get(), IndexOf(column));
  std::string text = cell ? reinterpret_cast<const char*>(cell) : "";
  Require(!text.starts_with("##"), column, "\"##\" refers to a string table, and there is none");
  return text;
}

std::string RowReader::ToKey(std::string_view column) {
  std::string key = ToString(column);
  Require(!key.empty(), column, "the key is empty");
  // The column index is part of the entry, so two key columns may hold the same text. Call this
  // once per row and column, since a second call would find its own entry and fail.
  if (!_seenKeys.emplace(IndexOf(column), key).second) {
    Fail(column, fmt::format("the key \"{}\" occurs twice", key));
  }
  return key;
}

std::string RowReader::ToAmountText(std::string_view column) const {
  std::string text = ToString(column);
  RequireAmount(column, text);
  return text;
}

int RowReader::ToInt32(std::string_view column) const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(ToInteger(column, Limits::min(), Limits::max()));
}

std::uint32_t RowReader::ToUInt32(std::string_view column) const {
  return static_cast<std::uint32_t>(ToInteger(column, 0, UINT32_MAX));
}

std::uint8_t RowReader::ToByte(std::string_view column) const {
  return static_cast<std::uint8_t>(ToInteger(column, 0, UINT8_MAX));
}

// Only 1 is true; 0, NULL and other integers such as 2 are false.
bool RowReader::ToBoolean(std::string_view column) const { return ToInt32(column) == 1; }

float RowReader::ToSingle(std::string_view column) const {
  const double value = ToDouble(column);
  // Converting a double beyond float's range is undefined, so 1e39 is refused here, before the
  // cast.
  Require(std::abs(value) <= std::numeric_limits<float>::max(), column, "the number is too large");
  return static_cast<float>(value);
}

double RowReader::ToDouble(std::string_view column) const {
  const int index = IndexOf(column);
  // The check is strict: an integer cell or NULL is refused, not converted. The type is asked
  // first because it is undefined once SQLite has converted the value.
  Require(sqlite3_column_type(_statement.get(), index) == SQLITE_FLOAT, column,
          "a real number is expected");
  return sqlite3_column_double(_statement.get(), index);
}

std::vector<std::string> RowReader::ToListString(std::string_view column) const {
  std::string text = ToString(column);
  if (text == kNoList) return {};
  // Spaces go everywhere, also inside an item: "[red fish, cat]" becomes "[redfish,cat]" and then
  // two items, "redfish" and "cat".
  std::erase(text, ' ');
  if (text.empty()) return {};
  if (text.starts_with('[')) text.erase(0, 1);
  if (text.ends_with(']')) text.pop_back();

  // Starting with one item makes each comma open the next, so "1,2,3" gives three, and "1,,2"
  // keeps an empty one in the middle.
  std::vector<std::string> items(1);
  for (const char character : text) {
    if (character == ',') {
      items.emplace_back();
    } else {
      items.back() += character;
    }
  }
  return items;
}

std::vector<int> RowReader::ToListInt32(std::string_view column) const {
  // Here the mark counts anywhere in the text, so "[NONE]" gives no numbers, while ToListString
  // would return it as an item.
  if (ToString(column).find(kNoList) != std::string::npos) return {};
  std::vector<int> numbers;
  for (const std::string& item : ToListString(column)) numbers.push_back(ParseInt32(column, item));
  return numbers;
}

std::vector<float> RowReader::ToListSingle(std::string_view column) const {
  std::vector<float> numbers;
  for (const std::string& item : ToListString(column)) {
    numbers.push_back(Parse<float>(column, item));
  }
  return numbers;
}

int RowReader::ParseInt32(std::string_view column, std::string_view text) const {
  return Parse<int>(column, text);
}

void RowReader::RequireAmount(std::string_view column, std::string_view text) const {
  try {
    // The parsed list is dropped; only whether parsing throws matters.
    common::ListedIntExpression::StringToList(text);
  } catch (const std::invalid_argument& error) {
    Fail(column, error.what());
  }
}

// The problem text is built even when the rule holds, so checks with a formatted message call Fail
// directly.
void RowReader::Require(bool holds, std::string_view column, std::string_view problem) const {
  if (!holds) Fail(column, problem);
}

void RowReader::Fail(std::string_view column, std::string_view problem) const {
  throw DataError(fmt::format("Design data, table {}, row {}, column {}: {}", _source, _position,
                              column, problem));
}

// Names must match exactly, including case. Fail doesn't return, so no value is needed after the
// loop.
int RowReader::IndexOf(std::string_view column) const {
  for (int index = 0; index < sqlite3_column_count(_statement.get()); ++index) {
    if (column == sqlite3_column_name(_statement.get(), index)) return index;
  }
  Fail(column, "there is no such column");
}

std::int64_t RowReader::ToInteger(std::string_view column, std::int64_t min,
                                  std::int64_t max) const {
  const int index = IndexOf(column);
  const int type = sqlite3_column_type(_statement.get(), index);
  // NULL passes and is read as 0, which must still lie within the range. A text such as "12" is
  // refused.
  Require(type == SQLITE_INTEGER || type == SQLITE_NULL, column, "convert error.");
  const std::int64_t value = sqlite3_column_int64(_statement.get(), index);
  if (value < min || value > max) {
    Fail(column, fmt::format("{} is not between {} and {}", value, min, max));
  }
  return value;
}

template <typename Number>
Number RowReader::Parse(std::string_view column, std::string_view text) const {
  const std::optional<Number> number = engine::ParseNumber<Number>(text);
  // The finite check matters for float, where a parsed infinity or NaN would otherwise get
  // through.
  if (!number || !std::isfinite(*number)) {
    Fail(column, fmt::format("\"{}\" is not a number of the kind expected", text));
  }
  return *number;
}

}  // namespace data
