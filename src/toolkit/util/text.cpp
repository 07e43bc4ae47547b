/*
 * Basic text helpers that work on single bytes; Trim returns a view into the caller's text, while
 * the others return copies.
 */
#include "toolkit/util/text.h"

namespace toolkit {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Empty or nothing but white space; the subtraction below needs a character to keep.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Without(std::string_view text, std::string_view characters) {
  std::string rest(text);
  std::erase_if(rest,
                [characters](char c) { return characters.find(c) != std::string_view::npos; });
  return rest;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so "" gives one empty piece and "a,,b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace toolkit
