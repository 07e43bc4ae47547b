/*
 * Turns spreadsheet cells into optional lists. The numeric readers share ToNumbers, which lets
 * ToListString cut the cell up and then converts piece by piece, so brackets and blanks are
 * handled in one place.
 */
#include "toolkit/exporter/util.h"

#include "toolkit/util/text.h"

namespace toolkit {
namespace {

constexpr std::string_view kNone = "NONE";

std::string WithoutBlanks(std::string_view cell) { return Without(cell, " "); }

bool MentionsNone(std::string_view cell) {
  return WithoutBlanks(cell).find(kNone) != std::string::npos;
}

template <typename Number>
Util::List<Number> ToNumbers(std::string_view cell) {
  const Util::List<std::string> pieces = Util::ToListString(cell);
  if (!pieces) return std::nullopt;
  std::vector<Number> numbers;
  // An empty piece, as in "1,,2", is no number, so ParseNumber throws and no partial list is
  // returned.
  for (const std::string& piece : *pieces) numbers.push_back(ParseNumber<Number>(piece));
  return numbers;
}

}  // namespace

Util::List<std::int32_t> Util::ToListInt32(std::string_view cell) {
  return MentionsNone(cell) ? std::nullopt : ToNumbers<std::int32_t>(cell);
}

Util::List<std::uint32_t> Util::ToListUInt32(std::string_view cell) {
  return MentionsNone(cell) ? std::nullopt : ToNumbers<std::uint32_t>(cell);
}

Util::List<std::uint8_t> Util::ToListByte(std::string_view cell) {
  return ToNumbers<std::uint8_t>(cell);
}

Util::List<float> Util::ToListSingle(std::string_view cell) { return ToNumbers<float>(cell); }

Util::List<std::string> Util::ToListString(std::string_view cell) {
  std::string text = WithoutBlanks(cell);
  if (cell == kNone || text.empty()) return std::nullopt;
  // "[1, 2]" is "[1,2]" by now and becomes "1,2", then two pieces. Each bracket is dropped by
  // itself, so one may be missing.
  if (text.starts_with('[')) text.erase(0, 1);
  if (text.ends_with(']')) text.pop_back();
  return Split(text, ',');
}

}  // namespace toolkit
