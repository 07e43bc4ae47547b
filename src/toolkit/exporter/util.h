#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Reads a spreadsheet cell such as "[1, 2, 3]" as a list; the brackets are optional and blanks
// don't count. A cell that is empty or "NONE" has no list. An element that doesn't convert throws
// std::invalid_argument.
class Util {
 public:
  template <typename T>
  using List = std::optional<std::vector<T>>;

  // For these two, "NONE" anywhere in the cell means no list.
  static List<std::int32_t> ToListInt32(std::string_view cell);
  static List<std::uint32_t> ToListUInt32(std::string_view cell);

  static List<std::uint8_t> ToListByte(std::string_view cell);
  static List<float> ToListSingle(std::string_view cell);
  static List<std::string> ToListString(std::string_view cell);
};

}  // namespace toolkit
