/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which leave the buffer
 * sizes and the strict check of the padding to this code.
 */
#include "toolkit/util/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "toolkit/util/text.h"

namespace toolkit {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;

}  // namespace

std::string EncodeBase64(std::span<const unsigned char> bytes) {
  // Rounds up, as a partial group still takes four digits: 4 bytes give (4 + 2) / 3 = 2 groups, so
  // 8 digits.
  const std::size_t groups = (bytes.size() + kGroupBytes - 1) / kGroupBytes;
  Bytes digits(groups * kGroupDigits + 1);  // OpenSSL ends them with a null.
  const int count = EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {digits.begin(), digits.begin() + count};
}

Bytes DecodeBase64(std::string_view text) {
  const std::string digits = Without(text, kWhiteSpace);
  // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and dropped here.
  const std::string padding =
      digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
  // The padding is all that follows the last leading digit, and must be "", "=" or "==". "QQ=="
  // passes, while "QQ=A" leaves "=A" and throws.
  if (digits.size() % kGroupDigits != 0 || !std::string_view("==").starts_with(padding)) {
    throw std::invalid_argument("The text is not Base64");
  }
  Bytes bytes(digits.size() / kGroupDigits * kGroupBytes);
  EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                  static_cast<int>(digits.size()));
  // OpenSSL writes three bytes for each group, padded or not. "QQ==" gives 3, of which 3 - 2 = 1
  // is real.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace toolkit
