#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace data {

// Steps through the result of one query and converts the cells of the current row. Whatever is
// wrong with a cell is a DataError that names its table, row and column.
class RowReader {
 public:
  // Takes the statement over. `source` names it in error messages.
  RowReader(sqlite3_stmt* statement, std::string source);

  // Moves to the next row; false after the last.
  bool Read();
  // The position of the current row, from 1.
  int Position() const { return _position; }

  // NULL reads as the empty text.
  std::string ToString(std::string_view column) const;
  // A text that is not empty and that no earlier row holds in this column.
  std::string ToKey(std::string_view column);
  // A text that parses as a big number.
  std::string ToAmountText(std::string_view column) const;

  // NULL reads as 0.
  int ToInt32(std::string_view column) const;
  std::uint32_t ToUInt32(std::string_view column) const;
  std::uint8_t ToByte(std::string_view column) const;
  bool ToBoolean(std::string_view column) const;

  // The cell must hold a real number.
  float ToSingle(std::string_view column) const;
  double ToDouble(std::string_view column) const;

  // An enumeration stored as its value, which must lie between two members.
  template <typename Enum>
  Enum ToEnum(std::string_view column, Enum first, Enum last) const {
    return static_cast<Enum>(ToInteger(column, static_cast<int>(first), static_cast<int>(last)));
  }

  // The same, stored as the name that `Name(Enum)` gives its member.
  template <typename Enum>
  Enum ToEnumByName(std::string_view column, Enum first, Enum last) const {
    const std::string text = ToString(column);
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
      if (Name(static_cast<Enum>(value)) == text) return static_cast<Enum>(value);
    }
    Fail(column, "there is no member named \"" + text + '"');
  }

  // Lists are written "[1, 2, 3]", brackets optional. NULL, "" and "NONE" give no items.
  std::vector<std::string> ToListString(std::string_view column) const;
  std::vector<int> ToListInt32(std::string_view column) const;
  std::vector<float> ToListSingle(std::string_view column) const;
  template <typename Enum>
  std::vector<Enum> ToList(std::string_view column) const {
    std::vector<Enum> members;
    for (const int value : ToListInt32(column)) members.push_back(static_cast<Enum>(value));
    return members;
  }

  // For a text, or a list item, that was read from `column`.
  int ParseInt32(std::string_view column, std::string_view text) const;
  void RequireAmount(std::string_view column, std::string_view text) const;

  // Rejects the cell with `problem` unless the rule holds.
  void Require(bool holds, std::string_view column, std::string_view problem) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;
  int IndexOf(std::string_view column) const;
  std::int64_t ToInteger(std::string_view column, std::int64_t min, std::int64_t max) const;
  template <typename Number>
  Number Parse(std::string_view column, std::string_view text) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
  std::string _source;
  int _position = 0;
  std::set<std::pair<int, std::string>> _seenKeys;
};

}  // namespace data
